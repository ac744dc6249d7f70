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
#include "shell/window/CKQZRMForm.h"

#include <QMenu>

const TKQGOLangDic& TKQChessColumnLink::columnLang() const
{
    return m_form.LANG_DIC();
}

const TKQGoUserInfo& TKQChessColumnLink::columnOwnUser() const
{
    const TKQGoUserInfo* self = m_form.USER_INFO();
    return self ? *self : m_noUser;
}

const TKQGoUserInfo* TKQChessColumnLink::columnHallUser(const QString& usid) const
{
    TFrameHall* hall = m_form.hall();
    return hall ? hall->get_UserInfo_InAll(usid) : nullptr;
}

bool TKQChessColumnLink::columnIsBanned(const QString& text) const
{
    const TKQWordShield* shield = m_form.WORDSHIELD_DIC();
    return shield && shield->Is_InWordShield(text);
}

QString TKQChessColumnLink::columnCivilityTip() const
{
    return TKQChatTexts::get_SysTipsWordCivility();
}

void TKQChessColumnLink::do_SendTrs(KQTrs trs, const QStringList& texts)
{
    m_form.dispatcher().do_SendTrs(trs, texts);
}

void TKQChessColumnLink::dotrs_SendChatTxtMsg(qint32 rmid, const QString& text)
{
    m_form.ChatSend()->dotrs_SendChatTxtMsg(rmid, text);
}

bool TKQChessColumnLink::pick_ChatFace(QWidget* at, QString& facecode)
{
    return m_form.DLG_IMGFACES()->pick_ChatFace(at, facecode);
}

void TKQChessColumnLink::columnPrePhrases(qint32 rmid, const QPoint& at)
{
    if (TKQBocRoomLink* boc = m_form.BocRooms())
        boc->popup_PreChatMenu(rmid, at);
}

void TKQChessColumnLink::columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at)
{
    m_form.UsOpeMenu_rec.ROOM_ID = rmid;
    m_form.UsOpeMenu_rec.OPE_USERID = usid;
    if (!m_form.PopMenu_User)
        return;
    m_form.PopMenu_UserPopup();
    m_form.PopMenu_User->popup(at);
}

void TKQChessColumnLink::columnEnterRoom(qint32 rmid)
{
    m_form.dotrs_AppComInRoom(rmid);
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
    return m_form.IS_CanChatAll;
}

QStringList TKQChessColumnLink::columnRoomTips() const
{
    const TKQGOSettingInfoDic* st = m_form.SETTING_DIC();
    if (!st || !st->INFO_USER_IsRmOpeTips)
        return {};
    return TKQChatTexts::get_SysChsRmOpeInfos();
}
