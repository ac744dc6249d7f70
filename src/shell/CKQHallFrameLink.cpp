/*
 * Passes room, user and dialog calls on to the hall frame and copes with its absence: updates are
 * dropped, a user lookup gives null and nobody counts as blocked. Nothing is queued, so what
 * arrives before the hall is there is not replayed from here.
 */
#include "shell/CKQHallFrameLink.h"

#include "lobby/CFrameHall.h"

#include <QScrollBar>
#include <QTextBrowser>

void TKQHallFrameLink::roomAll_Add(const TKQGoRoomListManager& listmng_room)
{
    if (m_hall)
        m_hall->roomAll_Add(listmng_room);
}

void TKQHallFrameLink::roomAll_Add(const TKQGoRoomInfo& newroom, bool isupd)
{
    // The hall's overload for a single room takes a pointer where this one takes a reference; the
    // object is the caller's.
    if (m_hall)
        m_hall->roomAll_Add(&newroom, isupd);
}

void TKQHallFrameLink::roomAll_Delete(qint32 rmid)
{
    if (m_hall)
        m_hall->roomAll_Delete(rmid);
}

void TKQHallFrameLink::user_Add(qint32 ustype, const TKQGoUserListManager& listmng_user)
{
    if (m_hall)
        m_hall->user_Add(ustype, listmng_user);
}

void TKQHallFrameLink::user_Add(qint32 ustype, const TKQGoUserInfo& newuser, bool isupd)
{
    if (m_hall)
        m_hall->user_Add(ustype, &newuser, isupd);
}

void TKQHallFrameLink::user_Delete(qint32 ustype, const QString& userid)
{
    if (m_hall)
        m_hall->user_Delete(ustype, userid);
}

// Null also stands for a missing hall, so it does not prove that the user is unknown.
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
    // This is the one call that leaves a log line when it is dropped, since its text would
    // otherwise vanish without trace.
    if (!m_hall) {
        qInfo("hall notice: no hall pane to show it");
        return;
    }
    m_hall->add_HallInfo(webmsg, isclear);
}

void TKQHallFrameLink::dShowMngDlg_FbtMsg(const QString& usid)
{
    if (m_hall)
        m_hall->dShowMngDlg_FbtMsg(usid);
}

void TKQHallFrameLink::dShowMngDlg_TickOff(const QString& usid)
{
    if (m_hall)
        m_hall->dShowMngDlg_TickOff(usid);
}

void TKQHallFrameLink::dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                       qint32 optm)
{
    if (m_hall)
        m_hall->dShowMngDlg_Rst(rstmk, opemk, usid, usnick, optm);
}
