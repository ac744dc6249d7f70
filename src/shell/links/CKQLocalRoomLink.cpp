/*
 * Opens the client-side Go rooms on tabs and the study dialogs on records and shared diagrams. A
 * menu item or a direct call reaches openLocal, which raises the tab already open under the room's
 * number or else builds the room and passes it to add_ActiveRoomTab. Go study requests, from the
 * review room's callback or from outside, go through newStudy, which keeps the current dialog in
 * m_study. The lambdas given to menus and rooms capture this object, so it must outlive their use.
 */
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "go/CKQGoSGFInfo.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CFrameSGFMaker.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <QMenu>
#include <QTabWidget>

TKQLocalRoomLink::~TKQLocalRoomLink()
{
    // The study dialog posts through m_diagrams, a member of this object, so it has to go first.
    // If the user has already closed it, the QPointer is null and the delete does nothing.
    delete m_study.data();
}

void TKQLocalRoomLink::connectMenus(QMenu* tools, QMenu* records)
{
    // The menus' triggered signals also carry the items of their submenus, and they
    // outlive the refilling of the items.
    QObject::connect(tools, &QMenu::triggered, tools, [this](QAction* a) {
        // Items are told apart by object name, not by their shown text; a triggered item with
        // another name passes through without effect.
        if (a->objectName() == QLatin1String("Mnu_CRTQPJ_GO"))
            KQGuarded("the record maker", [this] { dotrs_CrtSGFMakerRoom(); });
        // The chess games' items in this submenu are shown for the record but have no action.
    });
    QObject::connect(records, &QMenu::triggered, records, [this](QAction* a) {
        if (a->objectName() == QLatin1String("Menu_QPS_GO"))
            KQGuarded("the record review room", [this] { dotrs_CrtQPPcRm_GO(); });
    });
}

TKQGoFrameInterface* TKQLocalRoomLink::activateOpen(qint32 rmid)
{
    // The index starts at -1, so it fails the test below unless roomTab sets it.
    int idx = -1;
    TKQGoFrameInterface* f = m_host.roomTab(rmid, &idx);
    // The first two pages do not count as rooms here: index 1 gives none, index 2 is activated.
    // For openLocal, none means that a new room has to be made.
    if (!f || idx < 2)
        return nullptr;
    m_host.goRooms()->activate_RoomTab(f);
    return f;
}

template <class Room, class Make>
Room* TKQLocalRoomLink::openLocal(qint32 rmid, const QString& caption, Make make)
{
    // Looked up before canOpenNewRoom, so an open room can be brought forward even when no further
    // one is allowed. The cast gives null if the frame under that number is of another class than
    // Room.
    if (TKQGoFrameInterface* f = activateOpen(rmid))
        return qobject_cast<Room*>(f);
    if (!m_host.canOpenNewRoom())
        return nullptr;
    Room* room = make();
    // The delivery is built from the finished room, after make has set its callbacks.
    add_ActiveRoomTab(room, caption, KQRoomDelivery(*room));
    return room;
}

TFrameSGFMaker* TKQLocalRoomLink::dotrs_CrtSGFMakerRoom()
{
    // The lambda runs only when a new room is made, so a room brought forward keeps the callbacks
    // it has. The records dialog is fetched when the room asks for it, not when the room is
    // created.
    return openLocal<TFrameSGFMaker>(KQRoomRecordMaker, m_host.lang().USPOS_RMSGFMK, [this] {
        auto* room = new TFrameSGFMaker(m_host.roomHost(), m_host.resources());
        room->serverRecordsDialog = [this] { return m_host.goRooms()->recordsDialog(); };
        room->onFullScreen = [this] { m_host.fullScreen(); };
        return room;
    });
}

TFMGOQPPc* TKQLocalRoomLink::dotrs_CrtQPPcRm_GO()
{
    return openLocal<TFMGOQPPc>(KQRoomRecordReview, m_host.lang().QP_QPAPPC, [this] {
        auto* room = new TFMGOQPPc(m_host.roomHost(), m_host.resources(), m_host.goRooms()->sender());
        m_host.goRooms()->set_OwnNick(room->listDialog());
        // The rmid here is the one the room passes with its request, and it ends up as the study
        // dialog's room number.
        room->showStudyDialog = [this](const QString& sgf, qint32 rmid, int stidx, bool cansend) {
            toShowStudyDlg_Go(sgf, rmid, stidx, cansend);
        };
        room->enterRoom = [this](qint32 rmid) { m_host.enterRoom(rmid); };
        room->onFullScreen = [this] { m_host.fullScreen(); };
        // The room is also the context object, so the connection ends with it and the captured
        // pointer is not used after its destruction.
        QObject::connect(room, &TFMGOQPPc::titleChanged, room, [this, room] { KQRoomTitleChanged(m_host, room); });
        return room;
    });
}

void TKQLocalRoomLink::add_ActiveRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                                         std::unique_ptr<IKQRoomDelivery> delivery, int image)
{
    m_host.addRoomTab(frame, caption, std::move(delivery));
    QTabWidget* pages = m_host.pages();
    // Relies on addRoomTab appending the page; if it inserted elsewhere, the icon and the
    // activation would hit another tab.
    const int idx = pages->count() - 1;
    // The menu icons begin with those of the three games.
    const QList<QImage>& icons = m_host.resources()->SMenuIconList;
    // The game type doubles as the index into the icon list: with image -1 and a game type of 1,
    // icon 1 is used. The range check below leaves the tab without an icon when the list is too
    // short or the type is negative.
    if (image < 0)
        image = frame->get_ChessType();
    if (image >= 0 && image < icons.size())
        pages->setTabIcon(idx, QIcon(QPixmap::fromImage(icons[image])));
    pages->setCurrentIndex(idx);
    // Called last, when the new page is already the current one.
    m_host.updateCaption();
}

TDialogGameLookOn* TKQLocalRoomLink::newStudy(qint32 rmid, bool cansend)
{
    // One study dialog at a time: a new record replaces the one shown.
    delete m_study.data();
    m_study = new TDialogGameLookOn(m_host.roomHost(), m_host.resources(), m_host.dialogParent());
    // Closing frees the dialog, which also clears m_study; code holding the pointer returned here
    // must not keep it past that.
    m_study->setAttribute(Qt::WA_DeleteOnClose);
    m_study->set_DlgRoomNum(rmid);
    m_study->set_CanSdDgm(cansend);
    m_study->set_DiagramSender(&m_diagrams);
    return m_study;
}

// Shared by the record text and the parsed record. A negative stidx is passed to ini_StonesInfo as
// true and no jump follows; with stidx 0 the flag is false and the dialog jumps to 0. The dialog
// is shown last, already at its position.
template <class Record>
void TKQLocalRoomLink::showStudy(const Record& rec, qint32 rmid, int stidx, bool cansend)
{
    TDialogGameLookOn* study = newStudy(rmid, cansend);
    study->ini_StonesInfo(rec, stidx < 0);
    if (stidx >= 0)
        study->doGoJump_DxShow(stidx);
    m_host.showInCenter(study);
}

void TKQLocalRoomLink::toShowStudyDlg_Go(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend)
{
    TDialogGameLookOn* study = newStudy(rmid, cansend);
    study->ini_StonesInfo(dgm);
    m_host.showInCenter(study);
}

namespace {
// A chess game's study dialog on the diagram, shown centred.
template <class Dlg>
void showChessDiagram(IKQWindowRoomsHost& host, Dlg* dlg, const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend)
{
    // A template, because all it asks of the two chess dialogs is that they have these three
    // setters.
    dlg->ini_QUInfo(&dgm);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(cansend);
    host.showInCenter(dlg);
}
} // namespace

void TKQLocalRoomLink::toShowSharedDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend)
{
    // The chess dialogs are not kept in m_study, so they neither replace the Go dialog nor come
    // back from studyDialog. Any type other than the two chess games is opened as Go.
    switch (dgm.sdgm_chstype) {
    case TKQGoFrameInterface::ChessChinese:
        showChessDiagram(m_host, KQCCStudyDialog(m_host.dialogParent()), dgm, rmid, cansend);
        break;
    case TKQGoFrameInterface::ChessInternational:
        showChessDiagram(m_host, KQICStudyDialog(m_host.dialogParent()), dgm, rmid, cansend);
        break;
    default:
        toShowStudyDlg_Go(dgm, rmid, cansend);
        break;
    }
}

void TKQLocalRoomLink::toShowStudyDlg_Go(const QString& sgf, qint32 rmid, int stidx, bool cansend)
{
    showStudy(sgf, rmid, stidx, cansend);
}

void TKQLocalRoomLink::toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, int stidx, bool cansend)
{
    showStudy(rec, rmid, stidx, cansend);
}

// Null before the first study and again after the dialog has been closed.
TDialogGameLookOn* TKQLocalRoomLink::studyDialog() const
{
    return m_study;
}
