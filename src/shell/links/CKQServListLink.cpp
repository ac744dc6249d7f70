/*
 * Holds the two server list dialogs and the window of one user's records, and passes requests and
 * replies between them, the session's dispatcher and the rooms. A list page goes through
 * deliverPage, which drops it when its room is not open and otherwise makes, fills and shows the
 * dialog. A fetched item goes straight to the room. The windows sit in QPointers, so one deleted
 * elsewhere reads as null and is made again at its next use.
 */
#include "shell/links/CKQServListLink.h"

#include "goroom/records/CDialogServItemList.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "shell/links/CKQGuarded.h"
#include "session/CKQSession.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQUserRecordsShow.h"

#include <QTimer>

namespace {
// The operations of the fetched items' replies.
constexpr qint32 kLessonInfoOp = 183;
// show_MsgRecLength uses these two numbers to choose the dialog that shows the progress.
constexpr qint32 kCollectionInfoOp = 173;
// The room numbers of the local recorded-lesson player.
constexpr qint32 kLessonPlayerRoom = -100;
} // namespace

TKQServListLink::~TKQServListLink()
{
    // QPointer does not own what it points to, so the windows are deleted here; a null one is no
    // problem for delete.
    delete m_vid.data();
    delete m_sgfun.data();
    delete m_userRecords.data();
}

// Fills the slot once and returns the same dialog until the slot is empty again. A type used for D
// must take the same two constructor arguments and have onClosed.
template <class D>
D* TKQServListLink::make(QPointer<D>& slot)
{
    if (slot)
        return slot;
    // Top-level windows of their own that stay on top.
    slot = new D(m_host.roomHost(),
                 [this](KQTrs id, const QStringList& texts) { return m_session.dispatcher()->do_SendTrs(id, texts); });
    slot->setWindowFlag(Qt::WindowStaysOnTopHint);
    slot->onClosed = [this](qint32 which) { closed(which); };
    return slot;
}

TDialogServVied* TKQServListLink::dlg_vdlist()
{
    return make(m_vid);
}

TDialogServSGFUN* TKQServListLink::dlg_unlist()
{
    return make(m_sgfun);
}

void TKQServListLink::closed(qint32 which)
{
    // The slot is cleared before the new dialog is made, since make would otherwise return the old
    // one. The old one goes by deleteLater because its own close may still be running below this
    // call. With which 2, m_vid is emptied, the old lesson list is marked for deletion, a new one
    // fills m_vid and onListClosed(2) follows. A value other than Lessons is handled as
    // Collections.
    QPointer<TKQServItemListDlg> old =
        which == Lessons ? static_cast<TKQServItemListDlg*>(m_vid.data()) : m_sgfun.data();
    if (which == Lessons)
        m_vid.clear();
    else
        m_sgfun.clear();
    if (old)
        old->deleteLater();
    if (which == Lessons)
        dlg_vdlist();
    else
        dlg_unlist();
    // Called last, so that the listener already finds the fresh dialog in the slot.
    if (onListClosed)
        onListClosed(which);
}

TKQGoFrameInterface* TKQServListLink::lessonPlayer() const
{
    // The number alone is not enough: a frame with it that is not of the Video kind counts as no
    // player.
    TKQGoFrameInterface* f = m_host.roomFrame(kLessonPlayerRoom);
    return f && f->get_RoomType() == KQRoomKind::Video ? f : nullptr;
}

TKQGoFrameInterface* TKQServListLink::teacherRoom() const
{
    // With several such rooms open, the first in the host's order is taken.
    for (TKQGoFrameInterface* f : m_host.allRoomFrames())
        if (f->get_RoomType() == KQRoomKind::TeacherLesson && f->get_ChessType() == TKQGoFrameInterface::ChessGo)
            return f;
    return nullptr;
}

void TKQServListLink::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize)
{
    // An operation other than these two gives null and is ignored. The slots are read directly,
    // not through dlg_vdlist or dlg_unlist, so that a progress report does not make a dialog.
    TKQServItemListDlg* dlg = msghd == kLessonInfoOp       ? static_cast<TKQServItemListDlg*>(m_vid.data())
                              : msghd == kCollectionInfoOp ? m_sgfun.data()
                                                           : nullptr;
    if (dlg && dlg->isVisible())
        dlg->set_UpDateProgess(msgsize, recsize);
}

void TKQServListLink::recording_TooLong(qint32 msghd, qint32 msgsize)
{
    // A lesson passed over brings no dotrs_RspSRVVIDINFO, which would have enabled the search
    // again, so that is done here.
    if (msghd != kLessonInfoOp || !m_vid)
        return;
    m_vid->set_SrchCtrlEnableForAll(true);
    m_vid->Show_NPMsgDlg(KQRecordingTooLongText(msgsize));
}

TDialogUserSGF* TKQServListLink::userRecords()
{
    if (!m_userRecords) {
        m_userRecords = new TDialogUserSGF(m_host.roomHost(), this, m_host.dialogParent());
        KQUserRecordsShow::backToCard([this] { return m_host.hallUserCard(); }, m_userRecords);
    }
    return m_userRecords;
}

void TKQServListLink::dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pgidx)
{
    TDialogUserSGF* dlg = userRecords();
    dlg->set_UserID(usid);
    dlg->set_UserNick(usnick);
    // Only a request for page 0 sets the window back to its first page; for page 3, say, its page
    // index is left alone.
    if (pgidx == 0)
        dlg->set_PageIndex(0);
    m_session.dispatcher()->do_SendTrs(KQTrs::TKQGONTAct_SGFLISTSINGLE, {usid, QString::number(pgidx)});
}

void TKQServListLink::dotrs_ReqUserSGFInfoSingle(const QString& sgfid)
{
    m_session.dispatcher()->do_SendTrs(KQTrs::TKQGONTAct_SGFINFOSINGLE, {sgfid});
}

void TKQServListLink::dotrs_GetRspUserSGFListSingle(const QList<KQGoSGF_Info>& sgflist)
{
    if (sgflist.isEmpty()) {
        m_host.showMessage(m_host.lang().MSG_NOQPLISTINFO);
        return;
    }
    // A shown list grows; a hidden one starts again.
    TDialogUserSGF* dlg = userRecords();
    // Read before the window is shown, as both tests below need the earlier state. A page for a
    // hidden window clears the list, adds and shows; the next page, with the window visible, is
    // only added.
    const bool shown = dlg->isVisible();
    if (!shown)
        dlg->clr_allList();
    dlg->add_SgfListInfo(sgflist);
    if (!shown)
        m_host.showInCenter(dlg);
}

void TKQServListLink::dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo)
{
    // Enabled before it is hidden, so that the list can be used when the viewer brings it back.
    if (m_userRecords) {
        m_userRecords->set_ListEnable(true);
        m_userRecords->hide();
    }
    m_host.localRooms()->toShowStudyDlg_Go(sgfinfo, -1, -1, true);
    // Closing the viewer brings the list back.
    if (TDialogGameLookOn* viewer = m_host.localRooms()->studyDialog())
        viewer->ownerdlg = m_userRecords.data();
}

// The dialog is named by the method that makes it, not passed as a pointer, so that it is made
// only after the room check. The page is added before the dialog is shown.
template <class D, class Entries>
void TKQServListLink::deliverPage(bool roomOpen, D* (TKQServListLink::*dialog)(), qint32 srchkey,
                                  const Entries& entries)
{
    if (!roomOpen)
        return;
    D* dlg = (this->*dialog)();
    dlg->add_UnListInfoToList(srchkey, entries);
    if (!dlg->isVisible())
        m_host.showInCenter(dlg);
}

void TKQServListLink::dotrs_RspSRVSGFUNLIST(qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist)
{
    deliverPage(teacherRoom() != nullptr, &TKQServListLink::dlg_unlist, srchkey, sgfunlist);
}

// A dynamic_cast of null gives null, so a closed room and a frame of another class both skip the
// load.
void TKQServListLink::dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo)
{
    // The teacher's room loads the collection; the list may search again either way.
    if (auto* room = dynamic_cast<TFrameSchoolRoom*>(teacherRoom()))
        KQGuarded("a record collection", [&] { room->dotrs_LoadSgfUNData(sgfuninfo); });
    if (m_sgfun)
        m_sgfun->set_SrchCtrlEnableForAll(true);
}

void TKQServListLink::dotrs_RspSRVVIDLIST(qint32 srchkey, const QList<KQGoVid_Info>& vidlist)
{
    deliverPage(lessonPlayer() != nullptr, &TKQServListLink::dlg_vdlist, srchkey, vidlist);
}

void TKQServListLink::dotrs_RspSRVVIDINFO(const QByteArray& vidinfo)
{
    // The player loads the lesson; the list may search again either way.
    if (auto* player = dynamic_cast<TFrameRecordLookOn*>(lessonPlayer()))
        KQGuarded("a recorded lesson", [&] { player->Load_RecData(vidinfo); });
    // Read from the slot directly: a reply that comes when there is no dialog does not make one.
    if (m_vid)
        m_vid->set_SrchCtrlEnableForAll(true);
}

QList<QWidget*> TKQServListLink::shownDialogs() const
{
    // The list has three places in a fixed order, and a window not made yet or already deleted
    // stands as null, so a caller must test each one.
    return {m_vid.data(), m_sgfun.data(), m_userRecords.data()};
}
