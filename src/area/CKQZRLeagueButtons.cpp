#include "area/CKQZRLeagueButtons.h"

#include "contest/CKQZRCntGmMng.h"
#include "contest/CKQZRCntSelfInfo.h"
#include "contest/CKQZRContestOBJ.h"

TKQZRLeagueButtons::TButton TKQZRLeagueButtons::refresh(TKQZRCntSelfInfo& own, const TKQZRCntGmMng& mng,
                                                        const TKQGoUserInfo* user, qint32 chstp, bool timerActive)
{
    TButton b;
    const qint32 st = state(own, chstp);
    if (st != 4) {
        if (const TKQZRContestInfo* open = mng.get_SelfCanAppJsInfo(chstp, user)) {
            if (own.get_JsCntInfo(open->zrcnt_seqid)) {
                own.set_SelfJsCnt(chstp, 4, contestOf(own, chstp));
                b.caption = capReady;
            } else {
                b.stopTimer = true;
                own.set_SelfJsCnt(chstp, 3, open->zrcnt_prntseqid);
                b.caption = capRegister;
                b.enabled = true;
            }
            return b;
        }
    }
    if (st == 2)
        return b;
    const QStringList ids = own.get_JsPsCntSeqId(chstp);
    if (ids.isEmpty())
        return b;
    b.caption = st == 1 ? capWithdraw : capReady;
    for (const QString& id : ids) {
        const TKQZRContestInfo* c = mng.cntlistmng.get_ContestInfo(id);
        if (!c || !c->zrcnt_Isactive || (c->zrcnt_nowstage != 3 && c->zrcnt_nowstage != 4) || !c->zrcnt_stg_Isactive ||
            !c->zrcnt_game_Isactive)
            continue;
        b.enabled = true;
        if (st == 1) {
            own.set_SelfJsCnt(chstp, 1, id);
            b.enabled = !timerActive;
        } else {
            own.set_SelfJsCnt(chstp, 4, id);
            b.caption = capReady;
        }
        break;
    }
    return b;
}

TKQZRLeagueButtons::TClick TKQZRLeagueButtons::click(qint32 state, bool canOpenRoom)
{
    switch (state) {
    case 3:
        return ckRegister;
    case 4:
        return canOpenRoom ? ckReady : ckNothing;
    case 1:
        return ckWithdraw;
    case 2:
        return ckDisable;
    default:
        return ckNothing;
    }
}

qint32 TKQZRLeagueButtons::refusalButton(qint32 chstype)
{
    return chstype >= 0 && chstype <= 2 ? chstype : -1;
}

QString TKQZRLeagueButtons::caption(TCaption c, qint32 chstp)
{
    static const char* keys[3][3] = {
        {"ZRCNT_USAPPCT_JS_GO", "ZRCNT_USAPPCT_JS_CC", "ZRCNT_USAPPCT_JS_IC"},
        {"ZRCNT_USAPPCTGM_JS_GO", "ZRCNT_USAPPCTGM_JS_CC", "ZRCNT_USAPPCTGM_JS_IC"},
        {"ZRCNT_USCANCELCTGM_JS_GO", "ZRCNT_USCANCELCTGM_JS_CC", "ZRCNT_USCANCELCTGM_JS_IC"},
    };
    if (c == capUnchanged || chstp < 0 || chstp > 2)
        return {};
    return kqCntText(keys[c == capRegister ? 0 : c == capReady ? 1 : 2][chstp]);
}

qint32 TKQZRLeagueButtons::state(const TKQZRCntSelfInfo& own, qint32 chstp)
{
    return chstp == 1 ? own.jscnt_sts_cc : chstp == 2 ? own.jscnt_sts_ic : own.jscnt_sts_go;
}

QString TKQZRLeagueButtons::contestOf(const TKQZRCntSelfInfo& own, qint32 chstp)
{
    return chstp == 1 ? own.self_jscntid_cc : chstp == 2 ? own.self_jscntid_ic : own.self_jscntid_go;
}

QString TKQZRLeagueButtons::championTitle(const QString& league, const QString& level)
{
    QString t = QStringLiteral("【 ") + league + QStringLiteral(" 】");
    if (!level.isEmpty())
        t += QStringLiteral(" ( ") + level + QStringLiteral(" )");
    return t;
}

QString TKQZRLeagueButtons::registrationNotice(const TKQZRContestInfo& level)
{
    return championTitle(level.zrcnt_info, level.zrcnt_levelshow) + QStringLiteral("  ") +
           kqCntText("ZRCNT_PSJSAPPOK_MSG");
}

QString TKQZRLeagueButtons::placeName(qint32 winseq)
{
    static const char* keys[] = {"ZRGM_WINNAME_1", "ZRGM_WINNAME_2", "ZRGM_WINNAME_3", "ZRGM_WINNAME_4"};
    return winseq >= 1 && winseq <= 4 ? kqCntText(keys[winseq - 1]) : QString();
}

QString TKQZRLeagueButtons::leagueGameOverText(bool iswin, bool isdraw)
{
    const char* result = isdraw ? "ZRGM_MOGM_STOF" : iswin ? "ZRGM_MOGM_WIN" : "ZRGM_MOGM_LOSS";
    return kqCntText(result) + QStringLiteral(". ") + kqCntText("ZRGMOV_CNPZRS");
}

qint32 TKQZRLeagueButtons::gameOverStatus(const TKQZRContestInfo* c, const TKQZRGameInfo* g, bool iswin, bool isdraw)
{
    if (!c || !g)
        return 0;
    if (c->zrcnt_type == KQ_CNTKIND_CSM_PLG)
        return isdraw ? 6 : iswin ? 4 : 5;
    if (g->zrgm_cnttype == KQ_CNTKIND_PSSCR) {
        if (isdraw)
            return 0;
        if (g->zrgm_gmround == 3)
            return 2;
        return iswin ? 1 : 0;
    }
    if (c->zrcnt_type == KQ_CNTKIND_PSJS)
        return (c->zrcnt_nowstage == 3 || c->zrcnt_nowstage == 4) && c->zrcnt_stg_Isactive ? 3 : 0;
    return 0;
}
