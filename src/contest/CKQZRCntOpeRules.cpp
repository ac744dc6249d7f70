/*
 * Turns contest, pairing and score records into ready-made texts for the league window, and
 * decides which lists take a contest and whether a search may go out. The functions keep no state:
 * a result depends on the arguments and on the texts looked up through kqCntText and kqCntFill.
 * Row builders return their cells in column order, so the window's columns must follow the same
 * order. The two builders for personal pairings return an optional, which the caller has to test
 * before adding a row.
 */
#include "contest/CKQZRCntOpeRules.h"

#include "contest/CKQZRContestOBJ.h"

// The result is a bit mask of TList values, to be tested with &. KQ_CNTKIND_PSJS gives 1 | 4 | 16
// = 21 and KQ_CNTKIND_GRPJS gives 2 | 8 = 10. An unknown kind gives 0 and so belongs to no list.
unsigned TKQZRCntOpeRules::listsOf(qint32 cnttype)
{
    switch (cnttype) {
    case KQ_CNTKIND_PSSCR:
        return PersonalInfo;
    case KQ_CNTKIND_PSJS:
        return PersonalInfo | PersonalPairs | PersonalRoster;
    case KQ_CNTKIND_GRPSCR:
        return GroupInfo;
    case KQ_CNTKIND_GRPJS:
        return GroupInfo | GroupPairs;
    default:
        return 0;
    }
}

QStringList TKQZRCntOpeRules::contestRow(const TKQZRContestInfo& c)
{
    return {TKQZRContestInfo::get_CntGmLevelShowString(c.zrcnt_level), c.zrcnt_info, c.get_LeagueListStage(false)};
}

// A strict ordering, as sort functions require: type 1 level 5 comes before type 2 level 1.
// Contests equal in both fields compare false either way, so only a stable sort keeps their
// relative order.
bool TKQZRCntOpeRules::contestLess(const TKQZRContestInfo& a, const TKQZRContestInfo& b)
{
    if (a.zrcnt_chstype != b.zrcnt_chstype)
        return a.zrcnt_chstype < b.zrcnt_chstype;
    return a.zrcnt_level < b.zrcnt_level;
}

std::optional<QStringList> TKQZRCntOpeRules::usPairRow(const TKQZRCntUsVsTableInfo& e)
{
    if (e.usvt_gmid.isEmpty())
        return std::nullopt;
    QString group, table;
    get_JSGmGrpTableStr(e.usvt_gmid, group, table);
    // Status 8 blanks the second player's cells but does not drop them, so a row has seven cells
    // in either case. A blank score also stays distinct from a real score of 0.
    const bool single = e.usvt_gmstus == 8;
    return QStringList{group,
                       table,
                       e.usvt_usnick_1,
                       QString::number(e.usvt_usscr_1),
                       single ? QString() : e.usvt_usnick_2,
                       single ? QString() : QString::number(e.usvt_usscr_2),
                       e.get_gmStusShowString()};
}

QStringList TKQZRCntOpeRules::grpPairRow(const TKQZRCntGrpVsTableInfo& e)
{
    const bool single = e.gpvt_gmstus == 8;
    return {QString(),
            QString::number(e.gpvt_ctrnd),
            e.gpvt_bchname_1,
            e.gpvt_grpname_1,
            QString::number(e.gpvt_gpscr_1),
            single ? QString() : e.gpvt_bchname_2,
            single ? QString() : e.gpvt_grpname_2,
            single ? QString() : QString::number(e.gpvt_gpscr_2),
            e.get_gmStusShowString()};
}

QList<QStringList> TKQZRCntOpeRules::groupPairRows(const TKQZRCntGroupPtInfo& p)
{
    return {{QString(), p.gpscrct_gpnm_1, p.gpscrct_gpbchnm_1}, {QString(), p.gpscrct_gpnm_2, p.gpscrct_gpbchnm_2}};
}

QList<QStringList> TKQZRCntOpeRules::scoreRows(const TKQZRCntUserJSClrPtInfo& r)
{
    const auto n = [](qint32 v) { return QString::number(v); };
    return {{kqCntText("ZRCNT_PSOPE_CNTSTGSCR"), n(r.cuser_winct_stg), n(r.cuser_filct_stg), n(r.cuser_stfct_stg)},
            {kqCntText("ZRCNT_PSOPE_CNTALLSCR"), n(r.cuser_winct_all), n(r.cuser_filct_all), n(r.cuser_stfct_all)}};
}

std::optional<QStringList> TKQZRCntOpeRules::ownPairRow(const TKQZRCntUsVsTableInfo& e, const QString& asId)
{
    if (e.usvt_gmid.isEmpty())
        return std::nullopt;
    QString group, table;
    get_JSGmGrpTableStr(e.usvt_gmid, group, table);
    // Only the first id is compared: when asId is not player 1 he is taken to be player 2, so the
    // entry must be one of his own pairings.
    const QString opponent = e.usvt_usid_1 == asId ? e.usvt_usnick_2 : e.usvt_usnick_1;
    return QStringList{QString(), group, table, opponent, e.get_gmStusShowString(), e.usvt_otherinfo};
}

QString TKQZRCntOpeRules::pairPageNote(int entries)
{
    return kqCntText(entries > 0 ? "ZRCNT_PSOPE_SELVTBSEIF" : "ZRCNT_PSOPE_CNTNOVTIF");
}

QStringList TKQZRCntOpeRules::grpPairNote(const TKQZRCntGrpVsTableInfo& e)
{
    const QString rule = QStringLiteral("=========");
    return {rule, kqCntText("ZRCNT_OPE_VTCLRIFDBCK"), rule, QString(), e.get_DscbNoteString_ForMemo()};
}

TKQZRCntOpeRules::TSearch TKQZRCntOpeRules::search(const QString& text, bool byNick, const QString& ownId,
                                                   const QString& ownNick, const QString& lastId,
                                                   const QString& lastNick)
{
    TSearch s;
    s.text = text.trimmed();
    s.byId = !byNick;
    // Empty text has to be caught first, because an empty lastId or lastNick would otherwise match
    // it and give the notice for a repeated search.
    if (s.text.isEmpty()) {
        s.notice = kqCntText("ZRCNT_PSOPE_SUSEMPSDATA");
        return s;
    }
    // byNick selects which pair is compared, so an id typed during a nickname search is not
    // recognised here. The comparison is case-sensitive and uses the trimmed text.
    if (s.text == (byNick ? ownNick : ownId)) {
        s.notice = kqCntText("ZRCNT_PSOPE_CNOTSCHSEF");
        return s;
    }
    if (s.text == (byNick ? lastNick : lastId)) {
        s.notice = kqCntFill("ZRCNT_PSOPE_SUSREEQUAL", {s.text});
        return s;
    }
    s.send = true;
    return s;
}

QString TKQZRCntOpeRules::searchTitle(const QString& usid, const QString& usnick)
{
    return QStringLiteral(" ") + usnick + QStringLiteral(" ( ") + usid + QStringLiteral(" ) ");
}

QStringList TKQZRCntOpeRules::detailMemo(const TKQZRCntUserJSClrPtInfo& r, const QString& nick, QStringList lines)
{
    // A participation still active gets the same text whoever is asked about; nick matters only
    // once the user is out, when the stage in cuser_inlosstg is named too.
    QString state;
    if (r.cuser_isctactv)
        state = kqCntText("ZRCNT_PSOPE_USINJSING");
    else if (nick.isEmpty())
        state = kqCntFill("ZRCNT_PSOPE_USJSENTED_SELF", {get_CntStageShowStr(r.cuser_inlosstg)});
    else
        state = kqCntFill("ZRCNT_PSOPE_USJSENTED", {nick, get_CntStageShowStr(r.cuser_inlosstg)});
    QStringList out{QString(), state, QString(), QStringLiteral("========="), QString()};
    out << lines;
    return out;
}

QString TKQZRCntOpeRules::noSelection(bool listEmpty, const QString& nick)
{
    if (!listEmpty)
        return kqCntText("ZRCNT_PSOPE_USIFTOSEL");
    return nick.isEmpty() ? kqCntText("ZRCNT_PSOPE_NOANYJSUF_SELF") : kqCntFill("ZRCNT_PSOPE_NOANYJSUF", {nick});
}
