/*
 * Builds the texts of a game from its parsed id and from its contest, which is looked up in the
 * store by zrgm_cntseqid and may be absent. ini_GmShowInfo fills the game's description once, and
 * the two list functions call it before they add or choose their own parts. The stand-off note has
 * a separate cache in the game. Asking for a text can therefore change the game, which is why it
 * is passed by non-const reference.
 */
#include "contest/CKQZRGameTexts.h"

#include "contest/CKQZRContestOBJ.h"

namespace {

QString framedIf(const QString& open, const QString& text, const QString& close, int longerThan)
{
    // The limit is exclusive: with longerThan 1 a text needs two characters to be framed.
    return text.size() > longerThan ? open + text + close : QString();
}

} // namespace

void ini_GmShowInfo(TKQZRGameInfo& g, const TKQZRCntGmMng& mng)
{
    // A description of two characters or more is kept as it is, so a later change in the contest
    // does not reach it while it stands.
    if (g.zrgm_showinfo.size() > 1 || g.zrgm_seqid.isEmpty())
        return;
    const qint32 kind = g.zrgm_cnttype;
    if (kind == KQ_CNTKIND_PSSCR || kind == KQ_CNTKIND_GRPSCR) {
        // The id alone describes the score kinds, so parsing it again writes the description and
        // no contest is needed.
        g.set_gmSeqId(g.zrgm_seqid);
        return;
    }
    const TKQZRContestInfo* c = mng.get_ContestInfo(g.zrgm_cntseqid);
    if (kind == KQ_CNTKIND_PSJS || kind == KQ_CNTKIND_GRPJS) {
        const bool personal = kind == KQ_CNTKIND_PSJS;
        g.zrgm_showinfo = kqCntText(personal ? "ZRCNT_TPPSJS" : "ZRCNT_TPUTJS");
        // The contest's own text replaces the general one when its type agrees with the game's
        // kind. The pairing note is then found by game id, and the last match wins.
        if (c && c->zrcnt_type == kind) {
            g.zrgm_showinfo = c->zrcnt_info;
            if (personal) {
                for (const TKQZRCntUsVsTableInfo& e : c->zrcnt_usvtlist) {
                    if (e.usvt_gmid == g.zrgm_seqid)
                        g.zrgm_vstbinfo = e.usvt_otherinfo;
                }
            }
        }
        // Returns before the round and table are added, because get_GmCntInfo frames them for
        // these two kinds itself.
        return;
    }
    QString note;
    if (TKQZRCsmCntClrInfo* full = mng.cntlistmng.get_CsmCntClrInfo(g.zrgm_cntseqid)) {
        if (const TKQZRCntUsVsTableInfo* e = full->get_OneVtbInfo_NowVtb(g.zrgm_seqid))
            note = e->usvt_otherinfo;
    }
    const QString suffix =
        (g.zrgm_rndinfo.size() >= 2 ? QStringLiteral(" 『 ") + g.zrgm_rndinfo + QStringLiteral(" 』") : QString()) +
        framedIf(QStringLiteral(" 『 "), g.zrgm_tbsinfo, QStringLiteral(" 』"), 1);
    if (kind >= KQ_CNTKIND_CSM_FQ && kind <= KQ_CNTKIND_CSM_PRT) {
        if (!c) {
            static const char* const types[] = {"ZRCSMCT_TP_PSFANQI", "ZRCSMCT_TP_PSDBSDT", "ZRCSMCT_TP_GRPDSDT",
                                                "ZRCSMCT_TP_GRPPCHG", "ZRCSMCT_TP_PSITRDT"};
            // The table is indexed by distance from KQ_CNTKIND_CSM_FQ, so the five kinds up to
            // KQ_CNTKIND_CSM_PRT must stay consecutive and in this order.
            g.zrgm_showinfo = kqCntText(types[kind - KQ_CNTKIND_CSM_FQ]) + suffix;
            return;
        }
        QString s = c->zrcnt_name;
        // The note from the contest's pairing goes before the one held in the game, which is used
        // when the first is empty.
        if (note.isEmpty())
            s += g.zrgm_vstbinfo.isEmpty() ? QString()
                                           : QStringLiteral(" 【 ") + g.zrgm_vstbinfo + QStringLiteral(" 】");
        else
            s += QStringLiteral(" 【 ") + note + QStringLiteral(" 】");
        g.zrgm_showinfo = s + suffix;
        return;
    }
    if (kind == KQ_CNTKIND_CSM_PLG) {
        g.zrgm_showinfo = (c ? c->zrcnt_name : kqCntText("ZRCSMCT_TP_PSPLG_N")) + suffix;
        return;
    }
    g.zrgm_showinfo += suffix;
}

QString get_GmCntInfo(TKQZRGameInfo& g, const TKQZRCntGmMng& mng)
{
    ini_GmShowInfo(g, mng);
    // For the other kinds the description is complete already, and adding the round and table here
    // would show them twice.
    if (g.zrgm_cnttype != KQ_CNTKIND_PSJS && g.zrgm_cnttype != KQ_CNTKIND_GRPJS)
        return g.zrgm_showinfo;
    return g.zrgm_showinfo + framedIf(QStringLiteral(" 【 "), g.zrgm_vstbinfo, QStringLiteral(" 】"), 1) +
           framedIf(QStringLiteral(" 『 "), g.zrgm_rndinfo, QStringLiteral(" 』"), 1) +
           framedIf(QStringLiteral(" 『 "), g.zrgm_tbsinfo, QStringLiteral(" 』"), 1);
}

QString get_GmCntInfo_FRmList(TKQZRGameInfo& g, const TKQZRCntGmMng& mng)
{
    ini_GmShowInfo(g, mng);
    const TKQZRContestInfo* c = mng.get_ContestInfo(g.zrgm_cntseqid);
    if (c && c->zrcnt_IsCsmCnt)
        return g.zrgm_showinfo;
    switch (g.zrgm_cnttype) {
    case KQ_CNTKIND_PSSCR:
    case KQ_CNTKIND_GRPSCR:
        return kqCntText(g.zrgm_cnttype == KQ_CNTKIND_PSSCR ? "ZRCNT_PSCAP" : "ZRCNT_PSUNTCAP") +
               framedIf(QStringLiteral("【"), g.zrgm_pedinfo, QStringLiteral("】"), 1) +
               framedIf(QStringLiteral("『"), g.zrgm_rndinfo, QStringLiteral("』"), 1);
    case KQ_CNTKIND_DBSCR:
        return kqCntText("ZRCNT_DBUSSCR");
    case KQ_CNTKIND_PSJS:
    case KQ_CNTKIND_GRPJS:
        // A waiting game (status 3) shows its pairing note alone. Otherwise the round follows the
        // description, and without a round text the plain caption of the kind is used.
        if (g.zrgm_status == 3 && !g.zrgm_vstbinfo.isEmpty())
            return g.zrgm_vstbinfo;
        if (!g.zrgm_rndinfo.isEmpty())
            return g.zrgm_showinfo + QStringLiteral(" 【 ") + g.zrgm_rndinfo + QStringLiteral(" 】");
        return kqCntText(g.zrgm_cnttype == KQ_CNTKIND_PSJS ? "ZRCNT_JSCAP" : "ZRCNT_JSUNTCAP");
    default:
        return g.zrgm_showinfo;
    }
}

QString get_GmStdOff_OpeShowStr(TKQZRGameInfo& g, const TKQZRCntGmMng& mng, bool isadgm)
{
    const auto byChess = [](qint32 chstype) {
        return kqCntText(chstype == 0 ? "ZRGMMSG_FSTSTDADGM" : "ZRGMMSG_FSTSTDFAIL");
    };
    // An added game goes by its own chess type and bypasses the cache, which holds the answer for
    // the contest's rule.
    if (isadgm)
        return byChess(g.zrgm_chstype);
    QString& cache = g.zrgm_stdoffopk_showstr;
    if (cache.isEmpty()) {
        const TKQZRContestInfo* c = mng.get_ContestInfo(g.zrgm_cntseqid);
        // An empty cache means not worked out yet, so the absence of a note is stored as -1 and
        // turned back into an empty string on return. copyOf and update_GmInfo empty it.
        const QString none = QStringLiteral("-1");
        if (!c)
            cache = none;
        else if (g.zrgm_cnttype == KQ_CNTKIND_PSSCR || g.zrgm_cnttype == KQ_CNTKIND_DBSCR)
            cache = byChess(c->zrcnt_chstype);
        else if (g.zrgm_cnttype == KQ_CNTKIND_PSJS)
            cache = c->zrcnt_nowstage >= 8 && c->zrcnt_nowstage <= 11 ? byChess(c->zrcnt_chstype) : none;
        else if (!c->zrcnt_IsCsmCnt)
            cache = none;
        else
            cache = c->zrcnt_stdoffopk == 1   ? kqCntText("ZRGMMSG_FSTSTDFAIL")
                    : c->zrcnt_stdoffopk == 2 ? kqCntText("ZRGMMSG_FSTSTDADGM")
                                              : none;
    }
    return cache == QLatin1String("-1") ? QString() : cache;
}
