// The main window's room entry and room creation, and the users coming into and
// leaving the open rooms.
#include "shell/window/CKQZRMForm.h"

#include "lobby/CDialogIptPwdToRm.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQGameFlowRules.h"
#include "shell/rules/CKQRoomKinds.h"
#include "shell/links/CKQGuarded.h"

#include <QLineEdit>
#include <QTabWidget>

// Stops at the first open room whose kind has the voice flag in its row. With no room open the
// loop runs zero times and the answer is false.
bool TZRMForm::Is_HaveVoiceRm() const
{
    for (TKQGoFrameInterface* f : get_AllRoomFrame())
        if (KQRoomKindRow(f->get_RoomType()).voice)
            return true;
    return false;
}

void TZRMForm::dotrs_AppComInRoom(qint32 roomid)
{
    using namespace KQGameFlow;
    // One snapshot of the session, the tabs and the hall feeds both rules below, entryBeforeLimit
    // and entryAfterLimit, so both judge the same state.
    TEntryState s;
    s.forbidden = m_session->FbdRm_EnterList.contains(roomid);
    int idx = -1;
    // get_RoomFrame has to run first, since it fills idx for the test after it. A frame counts as
    // already open only from tab index 2 on: index 1 gives false, index 2 gives true, and an idx
    // left at -1 gives false.
    s.alreadyOpen = get_RoomFrame(roomid, &idx) && idx >= 2;
    // Without a hall, or for a room it does not list, known is false and hallType, users and
    // locked keep the defaults of TEntryState.
    const TKQGoRoomInfo* room = frame_hall ? frame_hall->get_RoomInfo_InAll(roomid) : nullptr;
    s.known = room != nullptr;
    if (room) {
        s.hallType = room->room_type;
        s.users = room->room_users;
        s.locked = room->is_lock;
    }
    s.manyRooms = m_session->USER_INFO_ && m_session->USER_INFO_->ustype_CanMnyZRCntRm();
    s.manager = m_session->USER_INFO_ && m_session->USER_INFO_->ustype_IsNormMng();
    s.haveVoiceRoom = Is_HaveVoiceRm();
    const Entry entry = entryBeforeLimit(s);
    // Every entry but a refused one leaves full-screen mode first.
    if (entry != Entry::Forbidden && Is_FullScreen)
        opt_FullScreen();
    switch (entry) {
    case Entry::Forbidden:
        Show_KQFMsgDlg(forbiddenRoomText(*LANG_DIC_, roomid));
        return;
    case Entry::Activate:
        m_goRooms->activate_RoomTab(get_RoomFrame(roomid, nullptr));
        return;
    case Entry::Ignore:
        return;
    case Entry::ManagedRoom:
        Show_KQFMsgDlg(LANG_DIC_->MSG_VRRMHASUSMNG);
        return;
    case Entry::VoiceTaken:
        Show_KQFMsgDlg(LANG_DIC_->MSG_VOICERM);
        return;
    // The one case that goes on to the limit check and the sending; the others have returned by
    // then.
    case Entry::CheckLimit:
        break;
    }
    if (!can_OpenNewRoom())
        return;
    const TEntrySend send = entryAfterLimit(s);
    QString pwd;
    if (send.askPassword) {
        QPointer<TZRMForm> self(this);
        TDialogIptPwdToRm dlg(this);
        set_DlgInScreenCenter(&dlg);
        // Cancelling the password dialog ends the entry here, before the datagram and the request
        // go out.
        if (dlg.exec() != QDialog::Accepted || !self)
            return;
        pwd = dlg.Edit_Pwd->text();
    }
    // The server's UDP end point as resolved at login (the server list may name a host).
    if (send.openVoice && !udpServer().isNull())
        sendUdpToServer(get_OwnUserId().toUtf8());
    // The fields go by position. Room 12 entered without a password question sends "12" and an
    // empty text.
    m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(roomid), pwd});
}

void TZRMForm::dotrs_AppCrtGameRoom(const QString& dsc, bool islock, const QString& rmpwd)
{
    m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_CRTGMRoom,
                                        {dsc, QString::fromLatin1(islock ? "1" : "0"), rmpwd});
}

bool TZRMForm::can_CrtLessonRoom()
{
    // Only a frame of the Video kind found under -100 blocks a new lesson room; no frame there, or
    // one of another kind, lets it through.
    TKQGoFrameInterface* player = get_RoomFrame(-100, nullptr);
    if (!player || player->get_RoomType() != KQRoomKind::Video)
        return true;
    Show_KQFMsgDlg(LANG_DIC_->MSG_VOICERM);
    return false;
}

void TZRMForm::dotrs_AppCrtSCLRM(const QString& dsc, bool issd, bool islock, const QString& rmpwd)
{
    // can_CrtLessonRoom has already told the user why, so a refusal just returns.
    if (!can_CrtLessonRoom())
        return;
    // The issd flag goes before the lock flag: issd true and islock false send "1", then "0".
    m_session->m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_SCLCRTRoom, {dsc, QString::fromLatin1(issd ? "1" : "0"),
                                                                       QString::fromLatin1(islock ? "1" : "0"), rmpwd});
}

void TZRMForm::dotrs_UserEnterRoom(qint32 roomid, const QString& usid)
{
    // Only users the hall lists enter a room's list.
    IKQRoomDelivery* room = m_rooms.delivery(roomid);
    // Without an open room or without a hall the user stays null and nothing is delivered.
    const TKQGoUserInfo* user = room && frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
    if (user)
        KQGuarded("a user entering a room", [&] { room->userCame(*user); });
}

void TZRMForm::dotrs_UserExitRoom(qint32 roomid, const QString& usid)
{
    // Leaving needs only the id, so it also works for a user the hall does not list.
    if (IKQRoomDelivery* room = m_rooms.delivery(roomid))
        KQGuarded("a user leaving a room", [&] { room->userLeft(usid); });
}
