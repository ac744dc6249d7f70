#include "shell/CKQServListLink.h"

#include "goroom/CDialogServItemList.h"
#include "roomkit/CKQGoFrameInterface.h"
#include "shell/CKQZRMForm.h"

#include <QTimer>

namespace {
// The operations of the fetched items' replies.
constexpr qint32 kLessonInfoOp = 183;
constexpr qint32 kCollectionInfoOp = 173;
// The room numbers of the local recorded-lesson player.
constexpr qint32 kLessonPlayerRoom = -100;
} // namespace

TKQServListLink::~TKQServListLink()
{
    delete m_vid.data();
    delete m_sgfun.data();
}

template <class D>
D* TKQServListLink::make(QPointer<D>& slot)
{
    if (slot)
        return slot;
    // Top-level windows of their own that stay on top.
    slot = new D(&m_form,
                 [this](KQTrs id, const QStringList& texts) { return m_form.dispatcher().do_SendTrs(id, texts); });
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
    if (onListClosed)
        onListClosed(which);
}

bool TKQServListLink::lessonPlayerOpen() const
{
    TKQGoFrameInterface* f = m_form.get_RoomFrame(kLessonPlayerRoom, nullptr);
    return f && f->get_RoomType() == TKQGoFrameInterface::RoomVideo;
}

bool TKQServListLink::teacherRoomOpen() const
{
    for (TKQGoFrameInterface* f : m_form.get_AllRoomFrame())
        if (f->get_RoomType() == TKQGoFrameInterface::RoomTeacherLesson &&
            f->get_ChessType() == TKQGoFrameInterface::ChessGo)
            return true;
    return false;
}

void TKQServListLink::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize)
{
    TKQServItemListDlg* dlg = msghd == kLessonInfoOp       ? static_cast<TKQServItemListDlg*>(m_vid.data())
                              : msghd == kCollectionInfoOp ? m_sgfun.data()
                                                           : nullptr;
    if (dlg && dlg->isVisible())
        dlg->set_UpDateProgess(msgsize, recsize);
}

void TKQServListLink::dotrs_GetRspUserSGFListSingle(const QList<KQGoSGF_Info>& sgflist)
{
    qInfo("a user's record list (%lld entries): its dialog is not wired yet", qint64(sgflist.size()));
}

void TKQServListLink::dotrs_GetRspUserSGFInfoSingle(const QString&)
{
    qInfo("a user's record: its dialog is not wired yet");
}

template <class D, class Entries>
void TKQServListLink::deliverPage(bool roomOpen, D* (TKQServListLink::*dialog)(), qint32 srchkey,
                                  const Entries& entries)
{
    if (!roomOpen)
        return;
    D* dlg = (this->*dialog)();
    dlg->add_UnListInfoToList(srchkey, entries);
    if (!dlg->isVisible())
        m_form.showDlg_InCenter(dlg);
}

void TKQServListLink::dotrs_RspSRVSGFUNLIST(qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist)
{
    deliverPage(teacherRoomOpen(), &TKQServListLink::dlg_unlist, srchkey, sgfunlist);
}

void TKQServListLink::dotrs_RspSRVSGFUNINFO(const QString&)
{
    // The teacher's room loads the collection once it is on the tabs; the list may
    // search again either way.
    if (m_sgfun)
        m_sgfun->set_SrchCtrlEnableForAll(true);
}

void TKQServListLink::dotrs_RspSRVVIDLIST(qint32 srchkey, const QList<KQGoVid_Info>& vidlist)
{
    deliverPage(lessonPlayerOpen(), &TKQServListLink::dlg_vdlist, srchkey, vidlist);
}

void TKQServListLink::dotrs_RspSRVVIDINFO(const QByteArray&)
{
    // The player loads the lesson once it is on the tabs; the list may search again.
    if (m_vid)
        m_vid->set_SrchCtrlEnableForAll(true);
}
