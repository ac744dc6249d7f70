#pragma once
// The contest area page: six tab buttons over six sheets (custom contests, all contest
// games, registration counts, and the games of Go, Chinese chess and chess), a news
// pane and the registration buttons of score contests and leagues. The lists show the
// rows of the contest model the main window keeps; the page refreshes them whenever
// the model has changed.
#include <QPointer>
#include <QWidget>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class QTimer;
class TKQImgGdiBitBtn;
class TKQWebPane;
class TKQWebBSUtil;
class TKQZRCntAreaModel;

// What the area asks of the main window.
class IKQZRAreaHost
{
public:
    virtual ~IKQZRAreaHost() = default;
    virtual TKQZRCntAreaModel& area_Model() = 0;
    // Enters room rmid as a spectator.
    virtual void area_EnterRoom(qint32 rmid) = 0;
    // The score-contest rules: the least score of a chess type (0 Go, 1 Chinese chess,
    // 2 chess) that may register.
    virtual qint32 area_ScoreMinimum(qint32 chstype) const = 0;
    // Whether another room tab may open (the main window tells the user when not).
    virtual bool area_CanOpenNewRoom() = 0;
    // Registers for (join, with the user's grade) or leaves the score contest.
    virtual void area_SendScrCnt(qint32 chstype, bool join, qint32 grade) = 0;
    virtual void area_ShowMessage(const QString& text) = 0;
    // The hall's twin of a score-contest button.
    virtual void area_HallScoreButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) = 0;
    // The full record of a custom contest, asked from its list.
    virtual void area_ReqCsmClrInfo(const QString& cntid) = 0;
};

class TFmZRArea : public QWidget
{
    Q_OBJECT
public:
    TFmZRArea(IKQZRAreaHost& host, QWidget* parent = nullptr);
    ~TFmZRArea() override;

    // The model has changed: the lists are brought up to date once control returns
    // to the event loop (many changes in a row refresh once).
    void modelChanged();
    // Brings every list up to date now.
    void refresh_Lists();

    // Presses tab button i (TKQZRAreaLayout::TSheet) and shows its sheet.
    void press_Tab(int sheet);
    int current_Tab() const;

    // After login: managers and contest managers see no registration panel.
    void ini_SelfShow(bool isManager);
    // Appends a news fragment to the pane.
    void add_WebShowMsg(const QString& html);
    void reset_WebFont();

    QTreeWidget* list(int sheet) const;

    // The score-contest button of a chess type, here or in the hall: registers in
    // state 0, cancels in state 1.
    void do_RgsOrCnlPsCnt(qint32 chstype);
    // Caption and enabled state of both score buttons of a chess type.
    void reSet_PsCntBtn(qint32 chstype, bool inContest, bool enabled);
    // An operation mark (sent, accepted, refused) for the buttons and their timer.
    void reSet_PsCntBtn_WhTmOpe(qint32 chstype, qint32 opemark);
    bool scoreTimerActive(qint32 chstype) const;
    // The score buttons from the user's states: the join caption, enabled when the
    // user's scores are known and he is not registered.
    void ini_SelfCntJnBtns_Scr();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildTabs(QWidget* strip);
    QWidget* buildRegistration(QWidget* parent);
    void alignTabs();
    void placeRoomInfoColumn();
    void fillGames();
    void fillCustom();
    void fillRegistrations();
    void onListDoubleClick(int sheet, QTreeWidgetItem* item);

    IKQZRAreaHost& m_host;
    QWidget* Pnl_FmAll_Top = nullptr;
    QWidget* Img_TopAll_Line = nullptr;
    QList<TKQImgGdiBitBtn*> btnlist_topall;
    QTabWidget* PgCtrl_ZrGmInfoList = nullptr;
    QWidget* m_allGamesSheet = nullptr;
    QList<QTreeWidget*> m_lists;
    QWidget* Panel_GmBaseBtm = nullptr;
    QWidget* Panel_GmOpe_Base_ToAppGm = nullptr;
    QGroupBox* Shp_CntOpe_PS = nullptr;
    QGroupBox* Shp_CntOpe_JS = nullptr;
    QList<TKQImgGdiBitBtn*> m_scoreButtons, m_leagueButtons;
    TKQWebPane* WBSw_ZRCntTopInfo = nullptr;
    TKQWebBSUtil* SWebBws_ZRCntTopInfo = nullptr;
    QTimer* Timer_ScrCnt[3] = {};
    bool m_refreshDue = false;
    int m_pressed = 0;
};
