#include "area/custom/CKQCsmCrtRequest.h"

std::optional<TKQGnrlContestBean::TCreation> KQCsmCrtRequest::build(const TKQZRCsmCrtRules& rules,
                                                                    const TKQZRCsmCrtEntries& e,
                                                                    const TKQZRCsmCntRwdMng& rwd, QString& msg)
{
    const std::optional<TKQZRCsmCrtRules::TAmounts> money = rules.amounts(e, msg);
    if (!money)
        return std::nullopt;
    TKQGnrlContestBean::TCreation c;
    c.cmcname = e.name.trimmed();
    c.cmctp = e.type;
    c.chstp = e.chess;
    c.stdopmk = e.stdIdx + 1;
    c.rndcut = e.type == 11 ? e.rounds : 1;
    c.usrgsmny = money->fee;
    c.ownoffer = money->offer;
    c.ownasgwn = e.pmtInject ? QString::number(e.backs) : QStringLiteral("0");
    c.pmtactmny = e.pmtInject;
    c.actminct = money->inject;
    c.gpgisrmd = false;
    c.isfullscreen = e.chess != 0 && e.fullScreen;
    c.maxct = TKQZRCsmCrtRules::maxCount(e);
    c.cmcnote = e.note;
    const TKQZRCsmTimeRules::TRule t = TKQZRCsmCrtRules::timeRule(e);
    c.cmctmruobj.tm_all = t.all;
    c.cmctmruobj.tm_stp = t.stp;
    c.cmctmruobj.tm_scnd = t.snd;
    c.cmctmruobj.tm_scount = t.sct;
    c.dbstnms = {e.sideA.trimmed(), e.sideB.trimmed()};
    c.rgslmtlst = {e.limA, e.limB};
    c.rwdmng = rwd;
    c.rwdmng.Is_RwdRulVad = e.forfeitRule;
    if (e.type == 13)
        c.rwdmng.Is_RwdToGrpAll = e.rewardToGroup;
    return c;
}
