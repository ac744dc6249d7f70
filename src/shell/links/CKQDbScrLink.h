#pragma once
// The main window's side of the general bean's double-score family: the bean sends
// through the window's dispatcher, its replies reach the contest area (when the area's
// frame takes them) and the refusal of a double-score game reaches the contest rooms.
#include "beans/CKQGnrlDbScrBean.h"

class QWidget;
class TKQContestRoomLink;
class TKQSession;

// What the link needs of the main window beyond the session.
class IKQDbScrLinkHost
{
public:
    virtual ~IKQDbScrLinkHost() = default;
    // The contest area's frame (a placeholder page until the area is built).
    virtual QWidget* areaFrame() const = 0;
    virtual TKQContestRoomLink* contestRooms() const = 0;
};

class TKQDbScrLink : public TKQTrsSendPort
{
public:
    TKQDbScrLink(TKQSession& session, IKQDbScrLinkHost& host);

    TKQGnrlDbScrBean* bean() { return &m_bean; }
    // The contest area drops the user's double-score game that ended without a result.
    void area_DropGame(const QString& cntid, const QString& gmid);

    // ---- TKQTrsSendPort: the window's dispatcher, which exists once the window is built ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override;

private:
    TKQSession& m_session;
    IKQDbScrLinkHost& m_host;
    TKQGnrlDbScrBean m_bean;
};
