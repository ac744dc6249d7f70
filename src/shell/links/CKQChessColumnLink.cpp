#include "shell/links/CKQChessColumnLink.h"

#include "controls/CDialogFaceImgs.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CFrameHall.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQWordShield.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQChatSend.h"
#include "session/CKQSession.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <QMenu>

const TKQGOLangDic& TKQChessColumnLink::columnLang() const
{
    return m_host.lang();
}

const TKQGoUserInfo& TKQChessColumnLink::columnOwnUser() const
{
    const TKQGoUserInfo* self = m_session.ownUser();
    return self ? *self : m_noUser;
}

const TKQGoUserInfo* TKQChessColumnLink::columnHallUser(const QString& usid) const
{
    TFrameHall* hall = m_host.hall();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

bool TKQChessColumnLink::columnIsBanned(const QString& text) const
{
    const TKQWordShield* shield = m_host.wordShield();
    return shield && shield->Is_InWordShield(text);
}

QString TKQChessColumnLink::columnCivilityTip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

void TKQChessColumnLink::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    m_session.sendPort()->do_SendTrs(trs, texts);
}

void TKQChessColumnLink::dotrs_SendChatTxtMsg(qint32 rmid, const QString& text)
{
    m_host.chatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

bool TKQChessColumnLink::pick_ChatFace(QWidget* at, QString& facecode)
{
    return m_host.pickChatFace(at, facecode);
}

void TKQChessColumnLink::columnPrePhrases(qint32 rmid, const QPoint& at)
{
    if (TKQBocRoomLink* boc = m_host.bocRooms())
        boc->popup_PreChatMenu(rmid, at);
}

void TKQChessColumnLink::columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at)
{
    m_host.setUserMenuTarget(rmid, usid);
    if (QMenu* menu = m_host.preparedUserMenu())
        menu->popup(at);
}

void TKQChessColumnLink::columnEnterRoom(qint32 rmid)
{
    m_host.enterRoom(rmid);
}

void TKQChessColumnLink::columnShowDiagram(qint32 rmid, const QString& dgmid)
{
    if (onDiagram)
        onDiagram(rmid, dgmid);
    else
        TKQNotAvailable::tell("a diagram of a chess room");
}

bool TKQChessColumnLink::columnCanChatAll() const
{
    return m_session.IS_CanChatAll;
}

QStringList TKQChessColumnLink::columnRoomTips() const
{
    const TKQGOSettingInfoDic* st = m_host.settings();
    if (!st || !st->INFO_USER_IsRmOpeTips)
        return {};
    return TKQChatTexts::get_SysChsRmOpeInfos();
}
