#pragma once
// The recorded-lesson list of both chess games: a tree of the game's recording types, a
// keyword search (all recordings, by uploader, by recording number), two lists (by type
// and the search's) that fetch their next page when scrolled to the end, a password for
// private recordings, the download progress of the chosen recording and a waiting panel
// while a request is under way. The paging rules are TKQChessVideoListRules'.
#include "protocol/CKQChsListRecords.h"
#include "roomkit/lesson/CKQChessVideoListRules.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;

class TKQChessVideoListDlg : public QDialog
{
    Q_OBJECT
public:
    // The requests go out through these; the answers come back through
    // add_UnListInfoToList and, for a recording, recording_Arrived.
    struct Requests
    {
        std::function<void(const KQVideoList::Ask&)> askPage;
        std::function<void(const QString& id, const QString& password)> askRecording;
        // The password of a private recording; none when cancelled.
        std::function<std::optional<QString>()> askPassword;
        std::function<void(const QString&)> tell;
    };
    // Milliseconds a request may take before the controls come back.
    static constexpr int kWaitMs = 20000;

    TKQChessVideoListDlg(qint32 chesstype, const TKQGOLangDic& lang, Requests req, QWidget* parent = nullptr);

    // A page of recordings for search key srchkey.
    void add_UnListInfoToList(qint32 srchkey, const QList<KQCCVid_Info>& list);
    // The download progress of the chosen recording (total and received bytes).
    void set_UpDateProgess(qint64 allsz, qint64 recsz);
    // The chosen recording came: the dialog hides.
    void recording_Arrived();
    // The chosen recording will not come (text says why): the dialog stays for another.
    void recording_Refused(const QString& text);

    // What the user does, callable by tests.
    void do_BtnSearch();
    void open_Type(QTreeWidgetItem* node);
    void choose_Row(KQVideoList::List list, QTreeWidgetItem* row);
    void check_Scrolled(KQVideoList::List list);
    // The wait ends as its time-out does.
    void end_Wait();

    qint32 chessType() const { return m_chess; }
    const TKQChessVideoListRules& rules() const { return m_rules; }
    QTreeWidget* typeTree() const { return Tvw_Tips; }
    QTreeWidget* list(KQVideoList::List l) const { return l == KQVideoList::Type ? LstView_All : LstView_ScrResult; }
    QTabWidget* pages() const { return PgCtrl_All; }
    QComboBox* keyBox() const { return ComboBox_SchKey; }
    QLineEdit* searchText() const { return Edit_SchText; }
    QPushButton* searchButton() const { return SBtn_ToSearch; }
    QWidget* waitPanel() const { return Pnl_WtInfoBase; }
    QWidget* downloadPanel() const { return Panel_ShowInfo; }
    QLabel* downloadText() const { return Label_ShowInfo; }
    QProgressBar* progress() const { return ProgressBar1; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTreeWidget* make_List();
    void add_Row(QTreeWidget* view, const KQCCVid_Info& v);
    void send_Page(const KQVideoList::Ask& ask);
    void set_SrchCtrlEnable(bool on);

    const qint32 m_chess;
    const TKQGOLangDic& m_lang;
    Requests m_req;
    TKQChessVideoListRules m_rules;
    bool is_ini_srch = false;
    QTreeWidget* Tvw_Tips = nullptr;
    QTabWidget* PgCtrl_All = nullptr;
    QTreeWidget* LstView_All = nullptr;
    QTreeWidget* LstView_ScrResult = nullptr;
    QComboBox* ComboBox_SchKey = nullptr;
    QLineEdit* Edit_SchText = nullptr;
    QPushButton* SBtn_ToSearch = nullptr;
    QWidget* Panel_ShowInfo = nullptr;
    QLabel* Label_ShowInfo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* Pnl_WtInfoBase = nullptr;
    QTimer* Timer_Wait = nullptr;
};

// The recorded-lesson lists of each game.
class TDlgCChsRcdList : public TKQChessVideoListDlg
{
    Q_OBJECT
public:
    TDlgCChsRcdList(const TKQGOLangDic& lang, Requests req, QWidget* parent = nullptr)
        : TKQChessVideoListDlg(1, lang, std::move(req), parent)
    {}
};

class TDlgIChsRcdList : public TKQChessVideoListDlg
{
    Q_OBJECT
public:
    TDlgIChsRcdList(const TKQGOLangDic& lang, Requests req, QWidget* parent = nullptr)
        : TKQChessVideoListDlg(2, lang, std::move(req), parent)
    {}
};
