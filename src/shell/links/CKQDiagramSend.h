#pragma once
// The main window's posting of board diagrams from the study dialogs: into a room after
// the chat bans, or to the hall or the own user group while public messages are allowed.
#include "roomkit/host/CKQDiagramSender.h"

class IKQWindowRoomsHost;
class TKQSession;

class TKQDiagramSend : public IKQDiagramSender
{
public:
    TKQDiagramSend(TKQSession& session, IKQWindowRoomsHost& host) : m_session(session), m_host(host) {}

    void dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) override;
    void dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo) override;
    qint32 ownGroupId() const override;

private:
    // False, after telling the user, while public messages are barred.
    bool mayPost();

    TKQSession& m_session;
    IKQWindowRoomsHost& m_host;
};
