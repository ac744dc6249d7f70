#pragma once
// The general bean's receiving half as the main window has it: every general family the
// receiver serves, plus what the window adds to a hall message (the hall's lock after the
// list of users online, a member leaving the group's tree, the broadcast rooms' view of the
// hall's rooms) and the user card, which the window shows on its hall.
#include "shell/links/CKQGnrlTrsRecv.h"

class TZRMForm;

class TKQShellGnrlReceiver : public TKQGnrlTrsRecv, public TKQGnrlUserInfoReceiver
{
public:
    TKQShellGnrlReceiver(IKQGnrlRouteHost& host, TZRMForm& form) : TKQGnrlTrsRecv(host), m_form(form) {}
    void dRec_Grl_UserList(qint32 ustype, TKQGoUserListManager& users) override;
    void dRec_Grl_UserLgOut(const QString& usid) override;
    void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& room) override;
    void dRec_Grl_RoomDestroy(qint32 rmid) override;
    void dRec_Grl_UserClrInfo(const TKQUserCardInfo& st) override;

private:
    TZRMForm& m_form;
};
