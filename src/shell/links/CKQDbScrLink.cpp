/*
 * Joins the double-score bean to the session's dispatcher, the contest area and the contest rooms,
 * looking up each target at the moment of use, so none of them has to exist while the link is
 * constructed.
 */
#include "shell/links/CKQDbScrLink.h"

#include "session/CKQSession.h"
#include "shell/links/CKQContestRoomLink.h"

#include <QWidget>

TKQDbScrLink::TKQDbScrLink(TKQSession& session, IKQDbScrLinkHost& host)
    : m_session(session)
    , m_host(host)
    , m_bean(*this, {[this] { return m_session.ownUserId(); },
                     [this] { return dynamic_cast<IKQZRAreaDbScr*>(m_host.areaFrame()); },
                     [this](qint32 rmid, const QString& ctseqid) {
                         if (TKQContestRoomLink* rooms = m_host.contestRooms())
                             rooms->dRec_UsRjtGm(rmid, ctseqid);
                     }})
{}

void TKQDbScrLink::area_DropGame(const QString& cntid, const QString& gmid)
{
    // The cast gives null for a page that lacks the interface, and the drop is then ignored.
    if (IKQZRAreaDbScr* area = dynamic_cast<IKQZRAreaDbScr*>(m_host.areaFrame()))
        area->dRec_SelfDBScrCntOver(cntid, gmid);
}

void TKQDbScrLink::do_SendTrs(KQTrs trsID, const QStringList& parmeters)
{
    m_session.dispatcher()->do_SendTrs(trsID, parmeters);
}
