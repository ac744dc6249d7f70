#pragma once
// The hall frame as the general messages see it: room and user lists, look-ups and
// ready counts go to the hall's own methods, notice lines to its chat pane, the manager
// operations to the managers' tool window, which lives as long as the hall. After the
// hall is gone every call does nothing.
#include "roomkit/host/CKQHallFrameInterface.h"

#include <QPointer>

class TDlgMngFnc;
class TFrameHall;

class TKQHallFrameLink : public IKQHallFrame
{
public:
    explicit TKQHallFrameLink(TFrameHall* hall = nullptr) : m_hall(hall) {}

    TFrameHall* frame() const { return m_hall; }
    void set_Frame(TFrameHall* hall) { m_hall = hall; }

    void roomAll_Add(const TKQGoRoomListManager& listmng_room) override;
    void roomAll_Add(const TKQGoRoomInfo& newroom, bool isupd) override;
    void roomAll_Delete(qint32 rmid) override;
    void user_Add(qint32 ustype, TKQGoUserListManager& listmng_user) override;
    void user_Add(qint32 ustype, const TKQGoUserInfo& newuser, bool isupd) override;
    void user_Delete(qint32 ustype, const QString& userid) override;
    void user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override;
    const TKQGoUserInfo* user_Find(const QString& userid) const override;
    bool user_IsInPS(const QString& userid) const override;
    void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isupd) override;
    // webmsg is HTML whose outside parts its builder escaped; it is shown as it stands.
    void add_HallInfo(const QString& webmsg, bool isclear) override;
    void dShowMngDlg_FbtMsg(const QString& usid) override;
    void dShowMngDlg_TickOff(const QString& usid) override;
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override;

    // The managers' tool window of the hall, created on first use; none without a hall.
    TDlgMngFnc* mngDlg(bool create);
    // Shows the tool window (or brings it to the front); none without a hall.
    TDlgMngFnc* doShow_MngFncDlg();
    // The hall's own windows (the tool window) with the program's hide and show: hidden
    // when shown, and only a window this hid comes back.
    void to_ShowOrHideAllDlg(bool show);

private:
    QPointer<TFrameHall> m_hall;
    QPointer<TDlgMngFnc> m_mngDlg;
    bool m_mngHidden = false; // the tool window was open when the program hid
};
