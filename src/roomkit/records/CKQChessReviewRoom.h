#pragma once
// The record review room of the two chess games, a local room on its own tab: a record
// from a file or from the server's record lists (stored, relayed-game and broadcast
// records) stepped through on a board, with a study branch, the record study dialog
// and, for relayed-game and broadcast records, the diagrams shared at each move shown
// in a pane beside the board. The room sends nothing itself: its own server record
// list asks, and the main window hands it the answers. The game's room puts in its
// board manager, its list's rows and what its buttons differ in.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/records/CKQChessRecordPane.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomHost.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TKQChessBoardTools;
class TKQChessNavBar;
class TKQRoomHost;
class IKQServerRecordRequests;
class TKQServerRecordsDlg;
class TKQWebPane;

// The diagrams of a shown record, one list per move index.
class TKQReviewDiagrams
{
public:
    // Replaces the diagrams with those of a newly loaded record (empty entries skipped).
    void reset(const QList<TKQZerinSmcDgm>& dgms);
    void clear() { m_byMove.clear(); }
    const std::vector<TKQZerinSmcDgm>* at(int stidx) const;
    // The diagram of that id at the move, none when missing.
    const TKQZerinSmcDgm* find(int stidx, const QString& id) const;
    int moves() const { return int(m_byMove.size()); }

private:
    std::map<int, std::vector<TKQZerinSmcDgm>> m_byMove;
};

// A navigation step on a record-study manager of either chess game.
template <class M>
bool KQReviewStep(M& m, KQChessRecordPane::Nav step)
{
    switch (step) {
    case KQChessRecordPane::GoStart:
        return m.doqp_goStart();
    case KQChessRecordPane::GoPres5:
        return m.doqp_goPres5();
    case KQChessRecordPane::GoPres:
        return m.doqp_goPres();
    case KQChessRecordPane::GoNext:
        return m.doqp_goNext();
    case KQChessRecordPane::GoNext5:
        return m.doqp_goNext5();
    case KQChessRecordPane::GoEnd:
        return m.doqp_goEnd();
    default:
        return false;
    }
}

class TKQChessReviewRoom : public TKQGoFrameInterface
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
    struct Game
    {
        qint32 chessType = ChessChinese;
        qint32 roomId = -202;
        QString fileFilter;          // the file dialog's pattern ("*.ccf")
        QString secondSide;          // the title word of the side named first in the record
        bool studyAfterFile = false; // a local file enables the study-dialog button too
        bool fileAtEnd = false;      // a local file loads at its last move (the room then shows its end)
    };
    static constexpr KQRoomKind RoomType = KQRoomKind::RecordReview;

    TKQChessReviewRoom(TKQRoomHost* host, const Game& game, QWidget* parent = nullptr);
    ~TKQChessReviewRoom() override;

    KQRoomKind get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return m_game.chessType; }
    QString get_FrameTitleInfo() const override;
    void reset_GoImg() override;
    void add_ChatMsg(const QString& html);
    void exit_Room();

    // ---- answers of the server for this room ----
    void rec_ZRGmQPInfo(const QString& qpinfo);
    void rec_BocQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist);
    void rec_VRGmQPInfo(const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist);
    // A page of a list arrived: the dialog comes forward.
    void show_ListDialog();
    void toShow_QPStdStpNote(const QString& note);

    // What the main window provides: the file to open (the folder, the filter; empty when
    // cancelled), the study dialog on a record text at a move, on a shared diagram, and
    // full screen.
    std::function<QString(const QString& filter)> askOpenPath;
    std::function<void(const QString& qptext, qint32 rmid, int stidx)> showStudyDialog;
    std::function<void(const TKQZerinSmcDgm& dgm)> showDiagram;
    std::function<void()> onFullScreen;

    // ---- actions of the controls, callable by tests ----
    void do_LoadLocal();
    void load_LocalQPFile(const QString& path);
    void do_ShowServerList();
    void do_StudyDialog();
    void on_DiagramLink(const QString& dgmid);
    void do_Step(KQChessRecordPane::Nav step);

    TKQServerRecordsDlg* listDialog() const { return m_list; }
    QPlainTextEdit* infoMemo() const { return Memo_QPInfo; }
    TKQChessNavBar* navBar() const { return m_nav; }
    TKQChessBoardTools* boardTools() const { return m_tools; }
    QPushButton* Btn_RStudy = nullptr;
    QPushButton* Btn_RMenu = nullptr;
    QPushButton* Btn_RExtRoom = nullptr;
    QPushButton* Btn_LoadSGF = nullptr;
    const QString& paneHtml() const { return m_paneHtml; }
    const TKQReviewDiagrams& diagrams() const { return ScmDgm_BOC; }
    bool is_bocqp = false;
    int Now_StIdx = -1;

Q_SIGNALS:
    void titleChanged();

protected:
    // The game's board manager on the board panel.
    virtual bool board_LoadFile(const QString& path) = 0;
    virtual bool board_LoadText(const QString& text) = 0;
    // Why the last load of a file or a text was refused.
    virtual QString board_LoadError() const = 0;
    virtual bool board_Step(KQChessRecordPane::Nav step) = 0;
    virtual bool board_Study(bool begin) = 0;
    virtual int board_Mode() const = 0;
    virtual int board_Index() const = 0;
    virtual QStringList board_Info() const = 0;
    virtual QStringList board_ShortInfo() const = 0;
    virtual QString board_Text() const = 0;
    virtual void board_Relayout() = 0;
    virtual void board_Coord() = 0;
    virtual void board_Flip() = 0;
    // The menu button's click; a room whose button has no action leaves it disabled.
    virtual void do_Menu() = 0;
    // After an attempt to load a record (not a cancelled one): the buttons that follow it.
    virtual void after_LoadAttempt(bool ok, bool fromServer);

    // Builds the controls; the game's room calls it once its board manager exists.
    void ini_Room(TKQServerRecordsDlg* list);
    QWidget* boardPanel() const { return Panel_BDBase; }
    TKQRoomHost* host() const { return m_host; }
    const Game& game() const { return m_game; }

private:
    bool load_ServQPString(const QString& qpinfo);
    void rec_DiagramRecord(const QString& qpinfo, const QList<TKQZerinSmcDgm>& dgms);
    void add_RecordInfo();
    void set_ButtonOpe();
    void show_PlainPage();
    void chg_ShowStepIdx(int stidx);
    void set_PaneHtml(const QString& html);
    // A record that could not be loaded: the user is told why; the shown one stays.
    void tell_Refused();

    TKQRoomHost* m_host;
    Game m_game;
    TKQServerRecordsDlg* m_list = nullptr;
    QWidget* Panel_BDBase = nullptr;
    TKQChessNavBar* m_nav = nullptr;
    TKQChessBoardTools* m_tools = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    TKQWebPane* WB_GMVaryMsg = nullptr;
    TKQReviewDiagrams ScmDgm_BOC;
    QString m_paneHtml;
};

// The review room of a game over its traits (G): its record-study board manager (Mng,
// Mng_QPPC), its server record list (List) and its facts (game(lang): the room's Game):
// the board hooks every game answers alike, and the list's pages.
template <class G>
class TKQChessReviewRoomOf : public TKQChessReviewRoom
{
public:
    using Mng = typename G::Mng;
    using List = typename G::List;
    static constexpr qint32 RoomNumber = Mng::ReviewRoom;

    // The board manager on the board panel, numbered as the room, its step notes in the
    // room's memo, and the room's list.
    TKQChessReviewRoomOf(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr)
        : TKQChessReviewRoom(host, G::game(host->LANG_DIC()), parent)
    {
        Mng_QPPC = std::make_unique<Mng>(boardPanel(), host->RES_MIX());
        Mng_QPPC->Room_ID = game().roomId;
        Mng_QPPC->toShow_QPStdStpNote = [this](const QString& n) { toShow_QPStdStpNote(n); };
        dlg_qplist = new List(host, requests);
        ini_Room(dlg_qplist);
    }

    Mng* manager() const { return Mng_QPPC.get(); }
    List* list() const { return dlg_qplist; }

    // Pages of the room's server record list.
    void rec_ZRGmQPListInfo(const QString& usid, const typename List::StoredRows& rows)
    {
        dlg_qplist->set_OpeCtrlEnable(true);
        dlg_qplist->add_SgfListInfo(usid, rows);
        show_ListDialog();
    }
    void rec_BocQPListInfo(const typename List::RelayedRows& rows)
    {
        dlg_qplist->set_OpeCtrlEnable(true);
        dlg_qplist->add_BocQPListInfo(rows);
        show_ListDialog();
    }
    void rec_VRGmQPListInfo(const typename List::RelayedRows& rows)
    {
        dlg_qplist->set_OpeCtrlEnable(true);
        dlg_qplist->add_VRGmQPListInfo(rows);
        show_ListDialog();
    }

protected:
    bool board_LoadFile(const QString& path) override { return Mng_QPPC->Load_QPFile(path, game().fileAtEnd); }
    bool board_LoadText(const QString& text) override { return Mng_QPPC->Load_QPString(text, true); }
    QString board_LoadError() const override { return Mng_QPPC->Manul_Chs.QP_Error; }
    bool board_Step(KQChessRecordPane::Nav step) override { return KQReviewStep(*Mng_QPPC, step); }
    bool board_Study(bool begin) override { return begin ? Mng_QPPC->do_BeginStudy() : Mng_QPPC->do_EndStudy(); }
    int board_Mode() const override { return Mng_QPPC->Mng_Mode; }
    int board_Index() const override { return Mng_QPPC->Index_QPStep; }
    QStringList board_Info() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrList(); }
    QStringList board_ShortInfo() const override { return Mng_QPPC->Manul_Chs.get_QPInfoShowStrListSimple(); }
    QString board_Text() const override
    {
        return Mng_QPPC->Mng_Mode == Mng::ModeNone ? QString() : Mng_QPPC->Manul_Chs.get_SaveQiPuString();
    }
    void board_Relayout() override { Mng_QPPC->to_ResizeBdSize(); }
    void board_Coord() override { Mng_QPPC->to_PaintBoardCod(); }
    void board_Flip() override { Mng_QPPC->flip_Board(); }

    std::unique_ptr<Mng> Mng_QPPC;
    List* dlg_qplist = nullptr;
};

// The review room of a game whose menu button has no action: it stays disabled.
template <class G>
class TKQMenulessReviewRoomOf final : public TKQChessReviewRoomOf<G>
{
public:
    using TKQChessReviewRoomOf<G>::TKQChessReviewRoomOf;

protected:
    void do_Menu() final {}
};
