/*
 * Keeps one recorded-lesson list window per game and connects it, the players and the teacher's
 * recorder to the main window. A list asks the server through the callbacks made in videoList; the
 * answers come back through the rsp_ methods, which pick the list by chess type, while download
 * progress and refusals pick it by operation number. Lists are held in guarded pointers and may be
 * gone at any time. Players are not stored at all but looked up by room number on each use.
 */
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"
#include "core/CKQGoUserInfo.h"
#include "icroom/lesson/CKQFrameICHSSclRooms.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQRecordPaging.h"

#include <QDir>

namespace {
// Index into m_lists, and the same order as kVidInfoReply, so both must change together. Any type
// other than ChessInternational gives 0, which keeps the index in range.
int slot(qint32 chesstype)
{
    return chesstype == TKQGoFrameInterface::ChessInternational ? 1 : 0;
}
// The operation of the recording reply of each game, which the download progress follows.
constexpr qint32 kVidInfoReply[2] = {20357, 30357};
} // namespace

TKQChessRecPlayerLink::~TKQChessRecPlayerLink()
{
    // The list callbacks capture this object, so the lists must not outlive it.
    free_Lists();
}

void TKQChessRecPlayerLink::free_Lists()
{
    // Each QPointer becomes null when its dialog is deleted, so a second call, such as the
    // destructor's, deletes only null pointers. A later videoList would make a new list.
    for (auto& l : m_lists)
        delete l.data();
}

TKQChessLessonPlayer* TKQChessRecPlayerLink::player(qint32 chesstype) const
{
    const KQChessRec::Game& g = KQChessRec::game(chesstype);
    auto* p = dynamic_cast<TKQChessLessonPlayer*>(m_win.winRoom(g.playerRoom, nullptr));
    // The room number alone is not enough: a player of another room type under it counts as none.
    return p && p->get_RoomType() == g.playerType ? p : nullptr;
}

TKQChessLessonPlayer* TKQChessRecPlayerLink::open_Player(qint32 chesstype)
{
    if (!m_win.winCanOpenRoom())
        return nullptr;
    const KQChessRec::Game& g = KQChessRec::game(chesstype);
    int idx = -1;
    // This comes before the voice room test because an open player counts as a voice room itself;
    // the other way round, it would block the return to its own tab.
    if (m_win.winRoom(g.playerRoom, &idx)) {
        m_win.winActivateTab(idx);
        return player(chesstype);
    }
    const TKQGOLangDic& L = m_win.winLang();
    if (m_win.winHasVoiceRoom()) {
        m_win.winTell(L.MSG_VOICERM);
        return nullptr;
    }
    TKQChessLessonPlayer* p = nullptr;
    if (chesstype == TKQGoFrameInterface::ChessInternational)
        p = new TFmICHSRecdLkOn(*this, m_win.winResources());
    else
        p = new TFmCCHSRecdLkOn(*this, m_win.winResources());
    m_win.winAddRoomTab(p, L.USPOS_RMVDLK, KQRoomDelivery(*p));
    return p;
}

QList<QWidget*> TKQChessRecPlayerLink::windows() const
{
    // Always two entries, Chinese chess first; an entry is null while that list is not made or
    // after it is freed, so callers must check.
    return {m_lists[0].data(), m_lists[1].data()};
}

TKQChessVideoListDlg* TKQChessRecPlayerLink::videoList(qint32 chesstype)
{
    // A reference to the slot, so the assignment at the end stores the new dialog in m_lists.
    QPointer<TKQChessVideoListDlg>& dlg = m_lists[slot(chesstype)];
    if (dlg)
        return dlg;
    const bool ic = chesstype == TKQGoFrameInterface::ChessInternational;
    TKQChessVideoListDlg::Requests req;
    req.askPage = [this, ic](const KQVideoList::Ask& a) {
        m_win.winSend(ic ? KQTrs::TSAct_ICVIDList : KQTrs::TSAct_CCVIDList,
                      {QString::number(a.key), a.text, QString::number(a.page)});
    };
    req.askRecording = [this, ic](const QString& id, const QString& pwd) {
        m_win.winSend(ic ? KQTrs::TSAct_ICVIDInfo : KQTrs::TSAct_CCVIDInfo, {id, pwd});
    };
    req.askPassword = [this, chesstype] {
        // The dialog does not exist yet when this callback is built, so its slot is read at the
        // time of the call.
        return m_win.winPassword(m_lists[slot(chesstype)], m_win.winLang().MSG_VIDNDPWD);
    };
    // The list's messages close by themselves, and only a shown list gives them.
    req.tell = [this, chesstype](const QString& text) {
        const TKQChessVideoListDlg* list = m_lists[slot(chesstype)];
        if (!text.isEmpty() && list && list->isVisible())
            m_win.winTellFor(text, 20);
    };
    // A top-level window of its own, without an owner.
    if (chesstype == TKQGoFrameInterface::ChessInternational)
        dlg = new TDlgIChsRcdList(m_win.winLang(), std::move(req));
    else
        dlg = new TDlgCChsRcdList(m_win.winLang(), std::move(req));
    return dlg;
}

void TKQChessRecPlayerLink::plyServerLessons(qint32 chesstype)
{
    TKQChessVideoListDlg* dlg = videoList(chesstype);
    // A list already on screen is only raised and keeps its place; a hidden or new one is centred.
    if (dlg->isVisible()) {
        dlg->raise();
        return;
    }
    m_win.winShowCentred(dlg);
}

void TKQChessRecPlayerLink::rsp_VidList(qint32 chesstype, qint32 srchkey, const QList<KQCCVid_Info>& list)
{
    // Reads the slot instead of calling videoList, so an answer that comes after the list was
    // freed is dropped and opens no window.
    if (TKQChessVideoListDlg* dlg = m_lists[slot(chesstype)])
        dlg->add_UnListInfoToList(srchkey, list);
}

void TKQChessRecPlayerLink::rsp_VidInfo(qint32 chesstype, const QByteArray& data)
{
    // The list is told first, and also when no player is open to take the data.
    if (TKQChessVideoListDlg* dlg = m_lists[slot(chesstype)])
        dlg->recording_Arrived();
    if (TKQChessLessonPlayer* p = player(chesstype))
        p->Load_RecData(data);
}

void TKQChessRecPlayerLink::show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize)
{
    for (int i = 0; i < 2; ++i)
        if (msghd == kVidInfoReply[i] && m_lists[i] && m_lists[i]->isVisible())
            m_lists[i]->set_UpDateProgess(msgsize, recsize);
}

void TKQChessRecPlayerLink::recording_TooLong(qint32 msghd, qint32 msgsize)
{
    // Unlike the progress, a refusal also reaches a hidden list.
    for (int i = 0; i < 2; ++i)
        if (msghd == kVidInfoReply[i] && m_lists[i])
            m_lists[i]->recording_Refused(KQRecordingTooLongText(msgsize));
}

QString TKQChessRecPlayerLink::recordsDir() const
{
    // Plain joining works because the program folder ends with a slash. mkpath also succeeds when
    // the folder is already there, so it can run on each call.
    const QString dir = m_win.winProgramDir() + QStringLiteral("self/");
    QDir().mkpath(dir);
    return dir;
}

bool TKQChessRecPlayerLink::recCanRecord(qint32 chesstype) const
{
    const TKQGoUserInfo* self = m_win.winOwnUser();
    if (!self)
        return false;
    return chesstype == TKQGoFrameInterface::ChessInternational ? self->can_UpLoad_IC() : self->can_UpLoad_CC();
}

QString TKQChessRecPlayerLink::recSaveFileName(qint32 chesstype)
{
    // When set, saveName replaces the dialog entirely: its answer is returned as it is, and the
    // game's filter, extension and folder are not applied.
    if (saveName)
        return saveName(chesstype);
    const KQChessRec::Game& g = KQChessRec::game(chesstype);
    return m_win.winSaveFileName(m_win.winLang().KQREC_FILESGD + g.filter, g.ext, recordsDir());
}

QString TKQChessRecPlayerLink::plyOpenFile(qint32 chesstype)
{
    const KQChessRec::Game& g = KQChessRec::game(chesstype);
    return m_win.winOpenFileName(QStringLiteral("rec file ") + g.filter, recordsDir());
}
