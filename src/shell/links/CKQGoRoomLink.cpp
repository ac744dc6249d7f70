#include "shell/links/CKQGoRoomLink.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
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
#include "shell/window/CKQZRMForm.h"

#include <QTabBar>
#include <QTabWidget>

TKQGoRoomLink::TKQGoRoomLink(TZRMForm& form, const TKQChatRoute& chat)
    : m_form(form)
    , m_chat(chat)
    , m_send(std::make_unique<TKQGoTrsBeanSend>(
          [&form](KQTrs id, const QStringList& texts) { return form.dispatcher().do_SendTrs(id, texts); }))
    , m_bean(std::make_unique<TKQGoTrsBean>(&form, this))
    , m_recordFolder(std::make_unique<TKQGoRecordFolder>(form.recordFolderHost()))
{}

TKQGoRoomLink::~TKQGoRoomLink()
{
    delete m_records.data();
}

TDialogServSGF* TKQGoRoomLink::recordsDialog()
{
    if (!m_records)
        m_records = new TDialogServSGF(&m_form, m_send.get(), &m_form);
    return m_records;
}

QList<TKQGoFrameInterface*> TKQGoRoomLink::roomFrames() const
{
    return m_form.get_AllRoomFrame();
}

TKQGoFrameInterface* TKQGoRoomLink::open_RoomTab(Kind kind, qint32 rmid, const QString& caption)
{
    if (kind == Kind::Relayed)
        return KQOpenVirtualGameRoom(m_form, rmid, caption);
    if (kind == Kind::Contest)
        return m_form.ContestRooms()->open_Room(rmid, caption);
    return nullptr;
}

void TKQGoRoomLink::activate_RoomTab(TKQGoFrameInterface* frame)
{
    int idx = -1;
    if (!frame || m_form.get_RoomFrame(frame->get_RoomNum(), &idx) != frame || idx < 0)
        return;
    QTabWidget* pages = m_form.PageControl_Main();
    pages->setCurrentIndex(idx);
    m_form.update_FormCaption();
    pages->tabBar()->update();
    // A room brought forward by the server is seen even when the window was minimised.
    if (m_form.isMinimized())
        m_form.showNormal();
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
    return m_records;
}

void TKQGoRoomLink::ask_DoubleScoreGame(const QString& us1nick, qint32 us1score, std::function<void(bool)> answer)
{
    QString text = m_form.LANG_DIC().GAME_TPSEL_ISAGREE;
    text.replace(QStringLiteral("%1%"), us1nick).replace(QStringLiteral("%2%"), QString::number(us1score));
    m_form.askYesNoLater(text, std::move(answer));
}

void TKQGoRoomLink::dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool agree)
{
    if (TKQGnrlDbScrBean* bean = m_form.DbScrBean())
        bean->dSnd_IsAgree_DbScrGm(rmid, cntid, agree);
}

void TKQGoRoomLink::rec_SelfDBScrCntOver(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_form.DbScrLink())
        link->area_DropGame(cntid, gmid);
}

// A Chinese-chess play room shows the line with the sender's Chinese-chess level; the
// bean takes the Go rooms'.
void TKQGoRoomLink::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg)
{
    if (TFrameCCHSPlayRoom* cc = roomid >= 0 ? KQCCPlayRoom(m_form.get_RoomFrame(roomid, nullptr)) : nullptr) {
        cc->add_ChatMsg(m_chat.get_ShowChatMsg_Room(userid, msg, TKQGoFrameInterface::ChessChinese));
        return;
    }
    m_bean->dotrs_ShowChatMsg(roomid, userid, msg);
}

void TKQGoRoomLink::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid)
{
    if (TFrameCCHSPlayRoom* cc = roomid >= 0 ? KQCCPlayRoom(m_form.get_RoomFrame(roomid, nullptr)) : nullptr) {
        cc->add_ChatMsg(m_chat.get_ShowChatMsg_Room(userid, msgid, TKQGoFrameInterface::ChessChinese));
        return;
    }
    m_bean->dotrs_ShowChatMsg(roomid, userid, msgid);
}

bool TKQGoRoomLink::isGoRoom(qint32 rmid, const char* handler) const
{
    TKQGoFrameInterface* f = m_form.get_RoomFrame(rmid, nullptr);
    if (!f)
        return false;
    if (f->get_ChessType() == TKQGoFrameInterface::ChessGo)
        return true;
    qInfo("%s: room %d is of chess type %d, whose rooms are not built yet", handler, rmid, f->get_ChessType());
    return false;
}

void TKQGoRoomLink::dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick)
{
    // The disconnection family is shared: a Chinese-chess play room's go to its flow.
    if (m_form.CChsContest() && m_form.CChsContest()->disconnected(rmid, usid, usnick))
        return;
    if (m_form.IChsContest() && m_form.IChsContest()->disconnected(rmid, usid, usnick))
        return;
    if (KQCCPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.CChsFlow()->dotrs_CChsSNDisConnect(rmid, usid, usnick);
        return;
    }
    if (KQICPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.IChsFlow()->dotrs_IChsSNDisConnect(rmid, usid, usnick);
        return;
    }
    if (isGoRoom(rmid, "dotrs_DisConnectSomeOne"))
        m_bean->dotrs_GoSNDisConnect(rmid, usid, usnick);
}

void TKQGoRoomLink::dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick)
{
    if (KQCCPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.CChsFlow()->dotrs_CChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
        return;
    }
    if (KQICPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.IChsFlow()->dotrs_IChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
        return;
    }
    if (isGoRoom(rmid, "dotrs_DisConnectUserGmLose"))
        m_bean->dotrs_GoRecUsDisconTmFlow(rmid, loseusid, loseusnick);
}

void TKQGoRoomLink::dotrs_GmFailByDisconnect(qint32 rmid)
{
    if (KQCCPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.CChsFlow()->dotrs_CChsRecGmInvalidByDiscont(rmid);
        return;
    }
    if (KQICPlayRoom(m_form.get_RoomFrame(rmid, nullptr))) {
        m_form.IChsFlow()->dotrs_IChsRecGmInvalidByDiscont(rmid);
        return;
    }
    if (isGoRoom(rmid, "dotrs_GmFailByDisconnect"))
        m_bean->dotrs_GoRecGmInvalidByDiscont(rmid);
}

void TKQGoRoomLink::dotrs_GMNotValid(qint32 rmid)
{
    m_form.GameFlow()->dotrs_GMNotValid(rmid);
}

void TKQGoRoomLink::dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                              const QString& rmowner, const QString& uslogin, const QString& turnuser)
{
    m_bean->dotrs_GoUsCmBackToGmOther(rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
}
