#include "contest/CKQZRCsmPrtInfoRules.h"

#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

TKQZRCsmPrtInfoRules::TPage TKQZRCsmPrtInfoRules::page(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base,
                                                       const TKQGOLangDic& lang)
{
    using R = TKQZRCsmGrpInfoRules;
    TPage p;
    p.title = R::title(rec, lang.ZRCSMCT_TP_PSITRDT_N);
    p.nameLabel = lang.ZRCNT_LVCLM_CNTNAME + p.title.mid(rec.zrcsmct_name.size());
    p.name = rec.zrcsmct_name;
    p.owner = rec.zrcsmct_owusernick;
    p.rounds = QString::number(rec.zrcsmct_rndcount);
    p.createTime = R::createTime(base);
    p.time = R::timeRule(rec, base, lang);
    const qint32 mark = rec.zrcsmct_rrgslist.isEmpty() ? 0 : rec.zrcsmct_rrgslist.first().csmctrgs_mark;
    p.limit = R::limitText(mark, lang);
    p.limitDetails = R::limitHasDetails(mark);
    p.drawText = get_StdOffOpeStr(rec.zrcsmct_stdoffopk);
    p.allNote = rec.zrcsmct_allnote;
    p.stgNote = rec.zrcsmct_stgnote;
    p.stage = rec.get_CsmCnt_StgClrStr();
    p.registerBtn = rec.can_RgsCsmCt(0);
    p.ownFund = TKQGoUtils::to_splitMoneyStr(rec.zrcsmct_owusfund);
    p.fee = TKQGoUtils::to_splitMoneyStr(qint64(rec.zrcsmct_rstfee));
    p.injectPanel = rec.zrcsmct_pmtjnvnt;
    if (p.injectPanel) {
        p.ownChampVisible = !(rec.zrcsmct_owasgwin.isEmpty() || rec.zrcsmct_owasgwin == QLatin1String("0"));
        if (p.ownChampVisible)
            p.ownChamp = rec.zrcsmct_owasgwin;
        p.injectMin = TKQGoUtils::to_splitMoneyStr(qint64(rec.zrcsmct_injetmin));
        p.injectControls = !R::selfIsOrganiser(rec);
        p.injectBtn = p.injectControls && rec.can_ThirdIjtCt(base);
    } else {
        p.noInjectText = lang.ZRCSMCT_PMTTHDIJT_NO;
    }
    // The result text is cached in the record.
    p.result = const_cast<TKQZRCsmCntClrInfo&>(rec).get_CsmCntResult_Str();
    p.mng = R::mngSheet(rec);
    // The on-behalf button does not follow the stage here: its sheet's tab does.
    p.mng.usRgs = true;
    return p;
}

QString TKQZRCsmPrtInfoRules::scoreText(qint32 tenths, QChar decimalPoint)
{
    const qint64 v = tenths;
    const qint64 a = v < 0 ? -v : v;
    QString t = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10);
    if (a % 10 != 0)
        t += decimalPoint + QString::number(a % 10);
    return t;
}

QStringList TKQZRCsmPrtInfoRules::standingRow(const TKQZRCsmCntUserInfo& u, QChar decimalPoint)
{
    return {u.csmctuser_nick, scoreText(u.csmctuser_score, decimalPoint),
            u.csmctuser_seqnum == 0 ? QStringLiteral("-") : QString::number(u.csmctuser_seqnum)};
}

QString TKQZRCsmPrtInfoRules::injectTitle(qint64 total, const TKQGOLangDic& lang)
{
    QString head = lang.ZRCSMCT_JTMNYIF_CAP;
    head.replace(QStringLiteral("%1%"), QString());
    return head + QStringLiteral(" 【 ") + lang.CAP_BETTOTAL + QStringLiteral(" : ") +
           TKQGoUtils::to_splitMoneyStr(total) + QStringLiteral("】");
}

QString TKQZRCsmPrtInfoRules::championRefusal(const TKQZRCsmCntClrInfo& rec, const QString& champion,
                                              const TKQGOLangDic& lang)
{
    const QString c = champion.trimmed();
    if (c.isEmpty())
        return lang.ZRCSMCT_MSG_PTIJTMASWIN;
    if (!rec.zrcsmct_rrgslist.isEmpty() && !rec.zrcsmct_rrgslist.first().chk_UsInLmt_AsgUs(c))
        return lang.ZRCSMCT_MSG_PTIJTUSOTLT;
    return QString();
}
