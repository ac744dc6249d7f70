#include "shell/CKQContestRoomLink.h"

#include "lobby/CFrameHall.h"
#include "shell/CKQChatSend.h"
#include "shell/CKQGoGameFlow.h"
#include "shell/CKQZRMForm.h"

TFmGOZRCntGmRm* TKQContestRoomLink::room(qint32 rmid) const
{
    return dynamic_cast<TFmGOZRCntGmRm*>(m_form.get_RoomFrame(rmid, nullptr));
}

TFmGOZRCntGmRm* TKQContestRoomLink::open_Room(qint32 rmid, const QString& caption)
{
    if (TFmGOZRCntGmRm* r = room(rmid))
        return r;
    if (m_form.get_RoomFrame(rmid, nullptr)) {
        qInfo("contest room %d: the room number is open as another room", rmid);
        return nullptr;
    }
    auto* r = new TFmGOZRCntGmRm(rmid, m_form.sendPort(), this);
    m_form.add_RoomTab(r, caption);
    return r;
}

TFmGOZRCntGmRm* TKQContestRoomLink::frontRoom(qint32 rmid)
{
    TFmGOZRCntGmRm* r = room(rmid);
    if (r)
        m_form.GoRooms()->activate_RoomTab(r);
    return r;
}

void TKQContestRoomLink::dRec_ZRGm_GmReady(qint32 rmid, qint32 sctm, bool isaddgm)
{
    if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecGmRdyDwCnt(sctm, isaddgm);
}

void TKQContestRoomLink::dRec_ZRGm_GmGusFst(qint32 rmid, bool isptqst)
{
    if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->showDlg_GuessStone(isptqst);
}

void TKQContestRoomLink::dRec_ZRGm_GmStart(qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm,
                                           qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut)
{
    if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecZRCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
}

void TKQContestRoomLink::dRec_ZRGm_GmRmNotSt(qint32 rmid, const QString& cntid, const QString& gmid,
                                             const QString& us1id, const QString& us1nick, qint32 us1lev,
                                             qint32 us1score, const QString& us2id, const QString& us2nick,
                                             qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm, bool isneedag,
                                             const QStringList& uslist)
{
    m_form.GoRooms()->bean()->dRec_ZRGm_GmRmNotSt(rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick,
                                                  us2lev, us2score, dwsdct, iaaddgm, isneedag, uslist);
}

void TKQContestRoomLink::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    if (TFmGOZRCntGmRm* r = frontRoom(rmid))
        r->dts_RecUsRjtGm(ctseqid);
}

const TKQGoUserInfo* TKQContestRoomLink::hall_User(const QString& userid) const
{
    return m_form.hall() ? m_form.hall()->get_UserInfo_InAll(userid) : nullptr;
}

const TKQGoUserInfo* TKQContestRoomLink::own_User() const
{
    return m_form.USER_INFO();
}

void TKQContestRoomLink::set_GmResting(bool resting)
{
    m_form.GameFlow()->USIs_GmRsting = resting;
}

void TKQContestRoomLink::update_FormCaption()
{
    m_form.update_FormCaption();
}

bool TKQContestRoomLink::can_ChatAll() const
{
    return m_form.IS_CanChatAll;
}

void TKQContestRoomLink::send_ChatText(qint32 rmid, const QString& text)
{
    m_form.ChatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

QString TKQContestRoomLink::chat_Line(const QString& userid, const QString& msg) const
{
    return m_form.GoRooms()->get_ShowChatMsg_New(userid, msg);
}

void TKQContestRoomLink::opt_FullScreen()
{
    m_form.opt_FullScreen();
}

void TKQContestRoomLink::contest_DropGame(const QString& cntid, const QString& gmid)
{
    if (TKQDbScrLink* link = m_form.DbScrLink())
        link->area_DropGame(cntid, gmid);
}
