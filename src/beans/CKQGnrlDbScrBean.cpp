#include "beans/CKQGnrlDbScrBean.h"

#include "protocol/CKQGONETUtils.h"

void TKQGnrlDbScrBean::dSnd_DBScrCnt_AppPtp(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCT, {ownId(), QString::number(chstype), QStringLiteral("0")});
}

void TKQGnrlDbScrBean::dSnd_DBScrCnt_Cancel(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCTCnl, {ownId(), QString::number(chstype)});
}

void TKQGnrlDbScrBean::dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool isagree)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRDbScrIsAgree,
                      {QString::number(rmid), cntid, TKQGONETUtils::crt_SERBooleanStrPmt(isagree)});
}

// Every reply the area takes alike goes to it unchanged.
#define KQ_DBSCR_TO_AREA(name, params, args)                                                                           \
    void TKQGnrlDbScrBean::name params                                                                                 \
    {                                                                                                                  \
        toArea([&](IKQZRAreaDbScr& a) { a.name args; });                                                               \
    }
KQ_GNRL_DOUBLESCORE_AREA_LIST(KQ_DBSCR_TO_AREA)
#undef KQ_DBSCR_TO_AREA

void TKQGnrlDbScrBean::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    if (m_t.refused)
        m_t.refused(rmid, ctseqid);
}
