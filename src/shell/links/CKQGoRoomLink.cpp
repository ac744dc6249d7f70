/*
 * Connects the Go transaction bean to the main window: requests leave through the session's
 * dispatcher, and what the bean asks for (tabs, chat lines, the records dialog, the double-score
 * question) is answered through the window host. Disconnection messages are shared by three games,
 * so their handlers look at the frame open under the room number and pass the message to the
 * Chinese-chess side, the chess side or the Go bean. A message for a room that is not open ends
 * without effect in these handlers unless a contest link takes it first.
 */
#include "shell/links/CKQGoRoomLink.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/links/CKQChatRoute.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQGoRecordFolder.h"
#include "shell/window/CKQRoomTabs.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinks.h"
#include "shell/links/CKQContestRoomLink.h"
#include "shell/links/CKQDbScrLink.h"

#include <QTabBar>
#include <QTabWidget>

// The sender lambda holds session by reference, so the session must outlive this link; the
// dispatcher is fetched anew at each send. The bean receives this before m_records and
// m_recordFolder are constructed, so it must not call back for them from its own constructor.
TKQGoRoomLink::TKQGoRoomLink(TKQSession& session, IKQGoRoomLinkHost& host, const TKQChatRoute& chat)
    : m_session(session)
    , m_host(host)
    , m_chat(chat)
    , m_send(std::make_unique<TKQGoTrsBeanSend>(
          [&session](KQTrs id, const QStringList& texts) { return session.dispatcher()->do_SendTrs(id, texts); }))
    , m_bean(std::make_unique<TKQGoTrsBean>(host.roomHost(), this))
    , m_recordFolder(std::make_unique<TKQGoRecordFolder>(host.recordFolderHost()))
{}

TKQGoRoomLink::~TKQGoRoomLink()
{
    // The QPointer is null if the parent window has already destroyed the dialog, and deleting
    // null does nothing. Doing it here, before the members go, means the dialog never outlives the
    // m_send pointer it was given.
    delete m_records.data();
}

TDialogServSGF* TKQGoRoomLink::recordsDialog()
{
    // The pointer clears itself when the dialog is destroyed, so the next call builds a new one.
    if (!m_records)
        m_records = new TDialogServSGF(m_host.roomHost(), m_send.get(), m_host.dialogParent());
    // Set on every call, not just at creation, so a dialog made before the own user was known
    // still gets the nickname.
    set_OwnNick(m_records);
    return m_records;
}

void TKQGoRoomLink::set_OwnNick(TDialogServSGF* dlg) const
{
    if (const TKQGoUserInfo* own = m_session.ownUser())
        dlg->set_OwnUserNick(own->user_nickname);
}

QList<TKQGoFrameInterface*> TKQGoRoomLink::roomFrames() const
{
    return m_host.allRoomFrames();
}

TKQGoFrameInterface* TKQGoRoomLink::open_RoomTab(Kind kind, qint32 rmid, const QString& caption)
{
    if (kind == Kind::Relayed)
        return KQOpenVirtualGameRoom(m_host, m_host.roomHost(), m_send.get(), rmid, caption);
    if (kind == Kind::Contest)
        return m_host.contestRooms()->open_Room(rmid, caption);
    // Any other kind gives no tab, so callers must be ready for null.
    return nullptr;
}

void TKQGoRoomLink::activate_RoomTab(TKQGoFrameInterface* frame)
{
    int idx = -1;
    // The tab is looked up again by room number and shown only if it still holds this very frame.
    // The frame is dereferenced for that, so it must be null or alive. Starting idx at -1 makes a
    // lookup that leaves it unset stop here too.
    if (!frame || m_host.roomTab(frame->get_RoomNum(), &idx) != frame || idx < 0)
        return;
    QTabWidget* pages = m_host.pages();
    pages->setCurrentIndex(idx);
    m_host.updateCaption();
    pages->tabBar()->update();
    // A room brought forward by the server is seen even when the window was minimised.
    m_host.showWindowNormal();
}

QString TKQGoRoomLink::get_ShowChatMsg_New(const QString& userid, const QString& msg) const
{
    return m_chat.get_ShowChatMsg_Hall(userid, msg);
}

QString TKQGoRoomLink::get_ShowChatMsg_New(const QString& userid, qint32 msgid) const
{
    return m_chat.get_ShowChatMsg_Hall(userid, msgid);
}

TDialogServSGF* TKQGoRoomLink::serverRecordsDialog() const
{
    // Unlike recordsDialog, this never creates the dialog and may return null.
    return m_records;
}

void TKQGoRoomLink::ask_DoubleScoreGame(const QString& us1nick, qint32 us1score, std::function<void(bool)> answer)
{
    QString text = m_host.lang().GAME_TPSEL_ISAGREE;
    // The replacement works on a copy, so the language text keeps its placeholders: "%1% (%2%)"
    // with nick ann and score 12 becomes "ann (12)".
    text.replace(QStringLiteral("%1%"), us1nick).replace(QStringLiteral("%2%"), QString::number(us1score));
    m_host.askYesNoLater(text, std::move(answer));
}

void TKQGoRoomLink::dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool agree)
{
    TKQDbScrLink* link = m_host.dbScrLink();
    // Without a link or its bean the answer is dropped silently.
    if (TKQGnrlDbScrBean* bean = link ? link->bean() : nullptr)
        bean->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
}

void TKQGoRoomLink::rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_host.dbScrLink())
        link->area_DropGame(cntid, gmid);
}

bool TKQGoRoomLink::isGoRoom(qint32 rmid, const char* handler) const
{
    TKQGoFrameInterface* f = m_host.roomFrame(rmid);
    // A room that is not open is left without a log line; only an open room of another chess type
    // is logged.
    if (!f)
        return false;
    if (f->get_ChessType() == TKQGoFrameInterface::ChessGo)
        return true;
    qInfo("%s: room %d of chess type %d is not a play room of its game; the message is left", handler, rmid,
          f->get_ChessType());
    return false;
}

void TKQGoRoomLink::dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick)
{
    // The disconnection family is shared: a Chinese-chess play room's go to its flow.
    if (m_host.cchsContest() && m_host.cchsContest()->disconnected(rmid, usid, usnick))
        return;
    // A contest link returns true when it has taken the message. Both are asked before the frame
    // type is looked at, so a contest game does not also reach the ordinary flow.
    if (m_host.ichsContest() && m_host.ichsContest()->disconnected(rmid, usid, usnick))
        return;
    // qobject_cast gives null for a missing frame as well as for another type, so an unopened room
    // falls through to isGoRoom, which rejects it.
    if (qobject_cast<TFrameCCHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.cchsFlow()->dotrs_CChsSNDisConnect(rmid, usid, usnick);
        return;
    }
    if (qobject_cast<TFrameICHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.ichsFlow()->dotrs_IChsSNDisConnect(rmid, usid, usnick);
        return;
    }
    if (isGoRoom(rmid, "dotrs_DisConnectSomeOne"))
        m_bean->dotrs_GoSNDisConnect(rmid, usid, usnick);
}

void TKQGoRoomLink::dotrs_DisConnectWaitLeft(qint32 rmid, const QString&, qint32 secsleft)
{
    TKQGoFrameInterface* f = m_host.roomFrame(rmid);
    // The countdown goes straight to the chess room's frame, without the contest links or the game
    // flows; only a Go room is reached through the bean.
    if (auto* cc = qobject_cast<TFrameCCHSPlayRoom*>(f)) {
        cc->dotm_DisconnectWaitLeft(secsleft);
        return;
    }
    if (auto* ic = qobject_cast<TFrameICHSPlayRoom*>(f)) {
        ic->dotm_DisconnectWaitLeft(secsleft);
        return;
    }
    if (isGoRoom(rmid, "dotrs_DisConnectWaitLeft"))
        m_bean->dotrs_GoDisConnectWaitLeft(rmid, secsleft);
}

void TKQGoRoomLink::dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick)
{
    if (qobject_cast<TFrameCCHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.cchsFlow()->dotrs_CChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
        return;
    }
    if (qobject_cast<TFrameICHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.ichsFlow()->dotrs_IChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
        return;
    }
    // Reached only when the frame is neither chess play room, so the log in isGoRoom concerns just
    // the remaining kinds of chess room.
    if (isGoRoom(rmid, "dotrs_DisConnectUserGmLose"))
        m_bean->dotrs_GoRecUsDisconTmFlow(rmid, loseusid, loseusnick);
}

void TKQGoRoomLink::dotrs_GmFailByDisconnect(qint32 rmid)
{
    if (qobject_cast<TFrameCCHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.cchsFlow()->dotrs_CChsRecGmInvalidByDiscont(rmid);
        return;
    }
    if (qobject_cast<TFrameICHSPlayRoom*>(m_host.roomFrame(rmid))) {
        m_host.ichsFlow()->dotrs_IChsRecGmInvalidByDiscont(rmid);
        return;
    }
    if (isGoRoom(rmid, "dotrs_GmFailByDisconnect"))
        m_bean->dotrs_GoRecGmInvalidByDiscont(rmid);
}

void TKQGoRoomLink::dotrs_GMNotValid(qint32 rmid)
{
    // Passed to the Go game flow without checking the room's type, unlike the disconnection
    // handlers above.
    m_host.gameFlow()->dotrs_GMNotValid(rmid);
}

void TKQGoRoomLink::dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                              const QString& rmowner, const QString& uslogin, const QString& turnuser)
{
    m_bean->dotrs_GoUsCmBackToGmOther(rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
}
