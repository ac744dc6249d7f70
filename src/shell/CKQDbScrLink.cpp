/*
 * Ties the double-score bean to the main window through callbacks that ask for the user id,
 * contest area and contest rooms at call time, so those may appear after the link is built.
 */
#include "shell/CKQDbScrLink.h"

#include "shell/CKQZRMForm.h"

TKQDbScrLink::TKQDbScrLink(TZRMForm& form)
    : m_form(form)
    , m_bean(*this, {[&form] { return form.get_OwnUserId(); },
                     [&form] { return dynamic_cast<IKQZRAreaDbScr*>(form.get_AreaFrame()); },
                     [&form](qint32 rmid, const QString& ctseqid) {
                         if (TKQContestRoomLink* rooms = form.ContestRooms())
                             rooms->dRec_UsRjtGm(rmid, ctseqid);
                     }})
{}

void TKQDbScrLink::area_DropGame(const QString& cntid, const QString& gmid)
{
    // An area frame that does not take double-score events fails the cast, and the call is
    // dropped.
    if (IKQZRAreaDbScr* area = dynamic_cast<IKQZRAreaDbScr*>(m_form.get_AreaFrame()))
        area->rec_SelfDBScrCntOver(cntid, gmid);
}

void TKQDbScrLink::do_SendTrs(KQTrs trsID, const QStringList& parmeters)
{
    m_form.dispatcher().do_SendTrs(trsID, parmeters);
}
