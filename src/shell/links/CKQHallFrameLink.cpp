/*
 * Passes room, user and count updates on to the hall frame, and runs the managers' tool window
 * that belongs to it. Each call first tests a guarded pointer, which Qt clears when the hall is
 * destroyed, so late messages fall through. The tool window is reached through mngDlg, which looks
 * it up or creates it; doShow_MngFncDlg shows it before the request methods fill it.
 */
#include "shell/links/CKQHallFrameLink.h"

#include "beans/CKQGnrlTrsBean.h"
#include "core/CKQCoreServices.h"
#include "lobby/CFrameHall.h"
#include "shell/dialogs/CDlgMngFnc.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <utility>

void TKQHallFrameLink::roomAll_Add(const TKQGoRoomListManager& listmng_room)
{
    if (m_hall)
        m_hall->roomAll_Add(listmng_room);
}

void TKQHallFrameLink::roomAll_Add(const TKQGoRoomInfo& newroom, bool isupd)
{
    if (m_hall)
        m_hall->roomAll_Add(&newroom, isupd);
}

void TKQHallFrameLink::roomAll_Delete(qint32 rmid)
{
    if (m_hall)
        m_hall->roomAll_Delete(rmid);
}

void TKQHallFrameLink::user_Add(qint32 ustype, TKQGoUserListManager& listmng_user)
{
    if (m_hall)
        m_hall->user_Add(ustype, listmng_user);
}

void TKQHallFrameLink::user_Add(qint32 ustype, const TKQGoUserInfo& newuser, bool isupd)
{
    if (m_hall)
        m_hall->user_Add(ustype, &newuser, isupd);
}

void TKQHallFrameLink::user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users)
{
    if (m_hall)
        m_hall->user_AddOnline(users);
}

void TKQHallFrameLink::user_Delete(qint32 ustype, const QString& userid)
{
    if (m_hall)
        m_hall->user_Delete(ustype, userid);
}

const TKQGoUserInfo* TKQHallFrameLink::user_Find(const QString& userid) const
{
    return m_hall ? m_hall->get_UserInfo_InAll(userid) : nullptr;
}

bool TKQHallFrameLink::user_IsInPS(const QString& userid) const
{
    return m_hall && m_hall->user_IsInPS(userid);
}

void TKQHallFrameLink::usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isupd)
{
    if (m_hall)
        m_hall->usnote_UpdUsCt(chstype, uscount, isupd);
}

void TKQHallFrameLink::add_HallInfo(const QString& webmsg, bool isclear)
{
    if (!m_hall) {
        qInfo("hall notice: no hall pane to show it");
        return;
    }
    m_hall->add_HallInfo(webmsg, isclear);
}

TDlgMngFnc* TKQHallFrameLink::mngDlg(bool create)
{
    if (!m_hall)
        return nullptr;
    if (!m_mngDlg && create) {
        TDlgMngFnc::THost host;
        host.bean = [] { return KQGnrlTrsBean(); };
        // The callback outlives this call, so it holds a guarded pointer of its own; once the hall
        // is gone a nickname comes back empty.
        QPointer<TFrameHall> hall = m_hall;
        host.nickname = [hall](const QString& usid) {
            const TKQGoUserInfo* u = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
            return u ? u->user_nickname : QString();
        };
        host.notify = [](const QString& text) { KQCoreSvc().Show_KQFMsgDlg(text); };
        // A window of its own, freed with the hall.
        m_mngDlg = new TDlgMngFnc(KQLang(), std::move(host));
        QObject::connect(m_hall, &QObject::destroyed, m_mngDlg, &QObject::deleteLater);
    }
    return m_mngDlg;
}

TDlgMngFnc* TKQHallFrameLink::doShow_MngFncDlg()
{
    TDlgMngFnc* dlg = mngDlg(true);
    if (!dlg)
        return nullptr;
    // Qt counts a minimized window as visible, so it has to be restored here; raising it alone
    // would leave it minimized.
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
    } else {
        // Only a hidden window is centred; an open one keeps its place. With the hall's centre at
        // (500,400) and a 300x200 dialog, whose rect centre is (149,99), it moves to (351,301).
        if (QWidget* top = m_hall->window())
            dlg->move(top->geometry().center() - dlg->rect().center());
        dlg->show();
    }
    dlg->raise();
    dlg->activateWindow();
    return dlg;
}

void TKQHallFrameLink::to_ShowOrHideAllDlg(bool show)
{
    // Asks without creating, so a program-wide hide or show never brings a tool window into being.
    TDlgMngFnc* dlg = mngDlg(false);
    if (!dlg) {
        // A mark left from a window that is gone would make the next show open a later window.
        m_mngHidden = false;
        return;
    }
    if (show) {
        // Reading the mark also clears it, so a second show in a row does nothing.
        if (std::exchange(m_mngHidden, false) && dlg->isHidden())
            dlg->show();
    } else if (dlg->isVisible()) {
        // Set only when a visible window is hidden; a repeated hide skips this and keeps the mark,
        // so hide, hide, show still restores the window.
        m_mngHidden = true;
        dlg->hide();
    }
}

void TKQHallFrameLink::dShowMngDlg_FbtMsg(const QString& usid)
{
    if (TDlgMngFnc* dlg = doShow_MngFncDlg())
        dlg->ini_FbtMsg(usid);
}

void TKQHallFrameLink::dShowMngDlg_TickOff(const QString& usid)
{
    if (TDlgMngFnc* dlg = doShow_MngFncDlg())
        dlg->ini_TickOff(usid);
}

void TKQHallFrameLink::dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                       qint32 optm)
{
    // The answer is dropped while the hall has no tool window.
    if (!mngDlg(false))
        return;
    // The check above found both hall and window, so the result cannot be null here.
    doShow_MngFncDlg()->dRec_OpRst(rstmk, opemk, usid, usnick, optm);
}
