#pragma once
// The record review room (local room -102): a Go record from a file or from the
// server's lists (broadcast, relayed-game and users' game records) replayed on a board,
// with studies from any position, the territory estimate, the study dialog and, for
// broadcast and relayed-game records, the diagrams posted at each move shown in a web
// pane. The server's list and record answers for -102 reach it through the Go bean.
#include "roomkit/host/CKQNotAvailable.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "goroom/records/CKQGoRecordRoomKit.h"
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QFrame>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TDHTMLEvent;
class TKQGoLookOnStudyMng;
class TDialogServSGF;
class TKQGoResourceMIX;
class TKQGoSGFInfo;
class TKQGoTrsBeanSend;
class TKQRoomHost;
class TKQWebPane;
class TKQZerinSmcDgm;

class TFMGOQPPc : public TKQGoFrameInterface, public TKQGoRecordReviewOps
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it plays no stone sounds; it shows no web pane.
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TFMGOQPPc(TKQRoomHost* host, TKQGoResourceMIX* resmix, TKQGoTrsBeanSend* bean, QWidget* parent = nullptr);
    ~TFMGOQPPc() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::RecordReview; }
    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override;
    void reset_GoImg() override;
    void add_ChatMsg(const QString& html);
    void exit_Room();

    // Answers of the server for this room.
    void rec_BocQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override;
    void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override;
    void rec_ZRGmQPInfo(const QString& qpinfo) override;
    void rec_BocQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist) override;
    void rec_VRGmQPListInfo(const QList<KQGoVRGmQPList_Info>& sgflist) override;
    void rec_ZRGmQPListInfo(const QString& usid, const QList<KQGoSGF_Info>& sgflist) override;

    // What the main window provides (the lead wires them): full screen, its study dialog
    // (a record text, the room, the move to show or -1 for the end, whether diagrams may be
    // sent), entering a room, and the file dialog (Qt's own unless replaced).
    std::function<void()> onFullScreen;
    std::function<void(const QString& sgf, qint32 room, int stidx, bool cansend)> showStudyDialog;
    std::function<void(qint32 room)> enterRoom;
    std::function<QString(const QString& folder, const QString& filter)> askOpenPath;

    // Actions of the controls and of the pane's links, callable by tests.
    void do_LoadLocal();
    void do_ShowServerList();
    void do_OrbitJudge();
    void do_StudyDialog();
    void on_DiagramLink(const QString& dgmid);
    void on_RoomLink(const QString& room);

    TKQGoLookOnStudyMng* manager() const { return Mng_QPPC.get(); }
    TDialogServSGF* listDialog() const { return dlg_qplist.get(); }
    QPlainTextEdit* infoMemo() const { return Memo_Info; }
    QLineEdit* jumpField() const { return Edit_GoJump; }
    QPushButton* button(const char* name) const;
    // The last page the pane was given.
    const QString& paneHtml() const { return m_paneHtml; }
    bool is_bocqp = false;
    int Now_StIdx = -1;
    int sgfyd = 0;

Q_SIGNALS:
    // The title the main window shows changed.
    void titleChanged();

private:
    void ini_Controls();
    void set_BtnState();
    // The diagram pane's menu at a point of a control (above it when no point is given).
    void show_PaneMenu(QWidget* under, const QPoint& at);
    // A record text of the server, read by the record reader; false (the user told) when refused.
    bool read_ServerRecord(const QString& qpinfo, TKQGoSGFInfo& rec);
    void ini_StonesInfo(const TKQGoSGFInfo& rec);
    void add_BaseInfo();
    void rec_DiagramRecord(const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms);
    void show_PlainPage();
    void set_PaneHtml(const QString& html);
    // The diagram page of the shown move, when it changed.
    void rfsh_DgmPage();
    void after_Navigation(bool refreshPage);
    void show_ListDialog();
    void apply_PaneFont();

    TKQRoomHost* m_host;
    TKQGoResourceMIX* m_res;
    std::unique_ptr<TKQGoLookOnStudyMng> Mng_QPPC;
    std::unique_ptr<TDialogServSGF> dlg_qplist;
    std::map<int, std::vector<std::unique_ptr<TKQZerinSmcDgm>>> ScmDgm_BOC;
    TKQRecordBoardPanel* m_boardPanel = nullptr;
    QFrame* m_toolStrip = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QPlainTextEdit* Memo_Info = nullptr;
    TKQWebPane* WebBrowser = nullptr;
    TDHTMLEvent* Hook_WBGmVaryInfo = nullptr;
    TDHTMLEvent* Hook_WBCmInRm = nullptr;
    KQRecordRoomKit::TKQButtonSet m_buttons;
    QString m_paneHtml;
};
