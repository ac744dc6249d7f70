/*
 * Adds the main window's part to the general messages. The list, logout and room handlers run the
 * base handling first and then update the hall's lock, the group link or the broadcast rooms; the
 * user card is handled wholly here and shown on the hall. All of them reach the window through
 * m_form, which has to outlive the receiver.
 */
#include "shell/window/CKQShellGnrlReceiver.h"

#include "lobby/CFrameHall.h"
#include "lobby/CKQUserCardText.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQGroupLink.h"
#include "shell/window/CKQZRMForm.h"

void TKQShellGnrlReceiver::dRec_Grl_UserList(qint32 ustype, TKQGoUserListManager& users)
{
    TKQGnrlTrsRecv::dRec_Grl_UserList(ustype, users);
    // The list of users online shows the hall, locked until the login data is complete.
    if (ustype == 1)
        m_form.dotrs_RecInfoOver(false);
}

void TKQShellGnrlReceiver::dRec_Grl_UserLgOut(const QString& usid)
{
    TKQGnrlTrsRecv::dRec_Grl_UserLgOut(usid);
    // A member going offline is marked so in the group's tree.
    if (TKQGroupLink* g = m_form.GroupLink())
        g->sgrp_GpUsOutLeave(usid);
}

void TKQShellGnrlReceiver::dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& room)
{
    TKQGnrlTrsRecv::dRec_Grl_RoomCrtOrUpd(room);
    m_form.BocRooms()->hallRoomChanged(room);
}

void TKQShellGnrlReceiver::dRec_Grl_RoomDestroy(qint32 rmid)
{
    TKQGnrlTrsRecv::dRec_Grl_RoomDestroy(rmid);
    m_form.BocRooms()->doRec_NetBocRmCls(rmid);
}

void TKQShellGnrlReceiver::dRec_Grl_UserClrInfo(const TKQUserCardInfo& st)
{
    // The names bind by position, so a field added, removed or moved in TKQUserCardInfo must be
    // followed here; two swapped fields of one type would still compile.
    const auto& [usid, usnick, cuntyid, grpid, scrini, zrscrgo, zrscrcc, zrscric, faceid, lastlgdt, virmoney, golevel,
                 gomaxct, gonowsc, gonowlvsc, goctsc, gofdsc, goscrctscr, gojsctscr, gocsmctscr, chpgo1, chpgo2, chpgo3,
                 chpgo4, chpgo5, cchslevel, cchsmaxct, cchsnowsc, cchsnowlvsc, cchsctsc, cchsfdsc, ccscrctscr,
                 ccjsctscr, cccsmctscr, chpcc1, chpcc2, chpcc3, chpcc4, chpcc5, ichslevel, ichsmaxct, ichsnowsc,
                 ichsnowlvsc, ichsctsc, ichsfdsc, icscrctscr, icjsctscr, iccsmctscr, chpic1, chpic2, chpic3, chpic4,
                 chpic5, zrgv_points, usposid, posinfo, usopemark] = st;
    // The answer ends an open user search.
    if (QWidget* search = m_form.ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId))
        search->close();
    // Without a hall the card is dropped, but the search dialog has been closed by then.
    TFrameHall* h = m_form.hall();
    if (!h)
        return;
    TKQUserCard c{usid, usnick, cuntyid, grpid, faceid, lastlgdt, virmoney, zrgv_points, {}, posinfo, scrini, {}, {}};
    // games[0] takes the go values, games[1] the cchs and games[2] the ichs ones, in the card's
    // order and not the message's.
    c.games[0] = {golevel, goctsc,  goscrctscr, gojsctscr, gocsmctscr,
                  gofdsc,  zrscrgo, gomaxct,    gonowsc,   {chpgo1, chpgo2, chpgo3, chpgo4, chpgo5}};
    c.games[1] = {cchslevel, cchsctsc, ccscrctscr, ccjsctscr, cccsmctscr,
                  cchsfdsc,  zrscrcc,  cchsmaxct,  cchsnowsc, {chpcc1, chpcc2, chpcc3, chpcc4, chpcc5}};
    c.games[2] = {ichslevel, ichsctsc, icscrctscr, icjsctscr, iccsmctscr,
                  ichsfdsc,  zrscric,  ichsmaxct,  ichsnowsc, {chpic1, chpic2, chpic3, chpic4, chpic5}};
    QList<QPair<QString, QString>> servers;
    // Without a server dictionary the position is named from an empty list.
    if (const TKQGoServerListDic* list = m_form.SERVLIST_DIC())
        for (const auto& s : list->Server_List)
            servers.append({s->Server_ID, s->Server_Name});
    c.posname = KQUserCardText::positionName(usposid, servers);
    c.group = m_form.GroupLink()->knownGroup(grpid);
    h->show_UserInfo(c);
    if (usopemark == 2 && h->userInfoDialog())
        h->userInfoDialog()->to_ShowUsPosDrt();
}
