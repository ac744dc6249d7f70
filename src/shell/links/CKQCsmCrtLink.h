#pragma once
// The main window's side of the creation wizards of the two-side custom contests
// (series match, personal and group two-side): it opens a type's wizard under its
// dialog id unless the user already runs as many contests as allowed, serves what the
// wizards ask, sends the request with the wait notice, and takes the service's answer:
// success closes the wizard and tells the user, a refusal brings the wizard back with
// the reason.
#include "area/custom/CKQCsmCrtHost.h"

class IKQCsmLinkHost;
class TDlgCsmCtCrtBase;
class TKQZRContestInfo;

class TKQCsmCrtLink : public IKQCsmCrtHost
{
public:
    explicit TKQCsmCrtLink(IKQCsmLinkHost& host);

    // Types 11 to 13: the wizard is shown (or refused with a message); false for the
    // types this link does not create.
    bool open(qint32 type);
    // The wizard of a type, when it exists.
    TDlgCsmCtCrtBase* wizard(qint32 type) const;
    static qint32 dlgIdOf(qint32 type);

    // The service's answers, after the contest model took them.
    void created(const TKQZRContestInfo& cmcobj);
    void refused(qint32 cnttype, qint32 errcd);

    // ---- IKQCsmCrtHost ----
    const TKQGOLangDic& crt_Lang() const override;
    const TKQZRContestDftRuleObj& crt_Rules() const override;
    qint64 crt_Copper() const override;
    bool crt_NameKnown(const QString& name) const override;
    QList<TKQZRCsmLmtGrpEdit::TGroup> crt_Groups() const override;
    QImage crt_ChessIcon(qint32 chess) const override;
    void crt_Send(const TKQGnrlContestBean::TCreation& request) override;
    void crt_Closed(qint32 type) override;

private:
    IKQCsmLinkHost& m_host;
    bool m_waiting = false;
};
