// The information link's side of the group two-side, group relay and multi-round
// dialogs: ending a contest normally, the subsidy and limit requests, money backing a
// champion, group names, the rooms in use, the computer's identifier, and the answers
// to ending a contest normally.
#include "shell/links/CKQCsmInfoLink.h"

#include "area/custom/CDlgCsmCtIfGrpBase.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQUsHdRgs.h"
#include "shell/links/CKQContestLink.h"

TKQCsmInfoLink::~TKQCsmInfoLink() = default;

void TKQCsmInfoLink::info_EndNormally(const QString& cntid)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_GdbNmOver(cntid);
}

void TKQCsmInfoLink::info_Validate(const QString& cntid, qint32 mark, const QList<qint32>& gpids)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_Cmc_MngVdCnt(cntid, mark, gpids);
}

void TKQCsmInfoLink::info_InjectChampion(const QString& cntid, qint64 amount, const QString& champion)
{
    if (TKQGnrlContestBean* b = bean())
        b->dSnd_CmC_AddIvt(cntid, 0, amount, champion);
}

QString TKQCsmInfoLink::info_GroupName(qint32 gpid) const
{
    QString name;
    qint32 logo = -1;
    return m_host.group(gpid, name, logo) ? name : QString();
}

QString TKQCsmInfoLink::info_GamingRooms(const QString& cntid) const
{
    QString rooms;
    if (TKQContestLink* l = m_host.contestLink())
        l->model().ZRCnt_Mng.cntlistmng.Is_CntExistInRdyOrGmingRm(cntid, rooms);
    return rooms;
}

int TKQCsmInfoLink::info_MachineId(QString& message)
{
    return hdRgs().chk_HasHdRgs(message);
}

bool TKQCsmInfoLink::info_StartIdProgram(QWidget* owner)
{
    if (!TKQUsHdRgs::rgsProgramPresent())
        return false;
    hdRgs().to_DoSetRgs(owner);
    return hdRgs().rgs_stus == 3;
}

void TKQCsmInfoLink::info_RefuseIdProgram()
{
    hdRgs().usRejct_ToRgs();
}

void TKQCsmInfoLink::dRec_CmC_GdbNmOverOk(const QString& cntid, const QString&, const QString&, qint32 overmark)
{
    // An end mark of 0 leaves the information dialogs as they are.
    if (overmark == 0)
        return;
    if (auto* d = dynamic_cast<TDlgCsmCtIfGrpBase*>(managerDialog(cntid)); d && d->isVisible())
        d->doRec_Mng_NmOverOk(cntid);
}

void TKQCsmInfoLink::dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode)
{
    // The organiser's refusal goes to his console.
    TKQContestLink* l = m_host.contestLink();
    if (l && l->model().isOwnContest(cntid))
        return;
    if (auto* d = dynamic_cast<TDlgCsmCtIfGrpBase*>(managerDialog(cntid)); d && d->isVisible())
        d->doRec_Mng_NmOverErr(cntid, errcode);
}
