/*
 * Turns contest records and the window's selections into texts, table rows, button states and
 * requests, keeping no state between calls. Row builders and comparators depend on each other:
 * rosterLess and standingsLess read, by fixed index, the columns that rosterRow and standingsRow
 * write, so a change of columns has to be made in both. For the deletion of one level, levelCheck
 * comes first, then deleteRequest and deleteQuestion work on the same league and level.
 */
#include "contest/CKQZRCntMngRules.h"

namespace {
QString framed(const QString& name)
{
    return QStringLiteral("『 ") + name + QStringLiteral(" 』");
}

// a before b by the texts of column col: numbers as numbers, else case-insensitive.
int compareColumn(const QStringList& a, const QStringList& b, int col)
{
    // value() gives an empty string for a column the row lacks, and an empty string is no number,
    // so such a pair is compared as text. Numeric comparison puts "9" before "10", which text
    // order would reverse.
    const QString x = a.value(col), y = b.value(col);
    bool okx = false, oky = false;
    const qint64 nx = x.toLongLong(&okx), ny = y.toLongLong(&oky);
    if (okx && oky)
        return nx < ny ? -1 : nx > ny ? 1 : 0;
    return x.compare(y, Qt::CaseInsensitive);
}

// Rows of the roster and standings: column 0 is the icon column, 1 nick or group, 2 id
// or branch, 3 and 4 the two ordering columns.
bool ordered(const QStringList& a, const QStringList& b, int first, int second, bool descending)
{
    // The first column decides only if both rows have it filled. A roster row ranked 2 and one
    // without a rank are therefore compared by score.
    const int col = !a.value(first).isEmpty() && !b.value(first).isEmpty() ? first : second;
    const int c = compareColumn(a, b, col);
    // Strict in both directions: rows that compare equal are not before each other, as a sort
    // predicate requires.
    return descending ? c > 0 : c < 0;
}
} // namespace

TKQZRCntMngRules::TInfoPage TKQZRCntMngRules::infoPage(int leagues, const TKQZRContestInfo* league,
                                                       const TKQZRContestInfo* level)
{
    TInfoPage p;
    // Tested before the selection, so an empty league list gets its own text instead of a request
    // to select something.
    if (leagues <= 0) {
        p.all = kqCntText("ZRCNT_OPE_NOANYCTTOSEE");
        return p;
    }
    if (!league) {
        p.all = kqCntText("ZRCNT_OPE_IFPLSSELSEE");
        p.sub = kqCntText("ZRCNT_OPE_IFPLSSELSUBSEE");
        return p;
    }
    p.all = league->zrcnt_allinfo;
    p.stg = league->zrcnt_stginfo;
    // The league alone enables the update; a missing level only turns its memo into the request to
    // choose one.
    p.sub = level ? level->zrcnt_allinfo : kqCntText("ZRCNT_OPE_IFPLSSELSUBSEE");
    p.updEnabled = true;
    return p;
}

TKQZRCntMngRules::TStageLevel TKQZRCntMngRules::stageLevel(const TKQZRContestInfo* level)
{
    TStageLevel s;
    if (!level)
        return s;
    // The calls below work on a copy, so they cannot alter the fields of the caller's record.
    TKQZRContestInfo v = *level;
    s.memo = v.get_CntInfoLst();
    // The memo is already filled, so an inactive level still shows its information but offers no
    // operations.
    if (!v.zrcnt_Isactive)
        return s;
    s.opTexts = v.get_JSStageOpeString(s.opCodes);
    s.opEnabled = !s.opTexts.isEmpty();
    // Only an active personal level at stage 3 or 4 offers game buttons, and then exactly one:
    // stopping while the games are active, starting while they are not.
    if (v.zrcnt_stg_Isactive && v.zrcnt_type == KQ_CNTKIND_PSJS && (v.zrcnt_nowstage == 3 || v.zrcnt_nowstage == 4)) {
        s.gmOverEnabled = v.zrcnt_game_Isactive;
        s.gmStartEnabled = !v.zrcnt_game_Isactive;
    }
    return s;
}

TKQZRCntMngRules::TCheck TKQZRCntMngRules::levelCheck(const TKQZRContestInfo* league, bool levelRowSelected,
                                                      const TKQZRContestInfo* level)
{
    if (!league)
        return {};
    if (!levelRowSelected)
        return {false, kqCntText("ZRCNT_OPE_ENDONELELNOTE")};
    // A selected row without a record behind it is a different case from no selection, hence the
    // separate levelRowSelected and a notice of its own.
    if (!level)
        return {false, kqCntText("ZRCNT_OPE_DATALOSE")};
    if (!level->zrcnt_Isactive)
        return {false, kqCntText("ZRCNT_OPE_ENDONELELBEDEL")};
    return {true, QString()};
}

std::optional<TKQZRCntMngRules::TDeleteReq>
TKQZRCntMngRules::deleteRequest(TDelete what, const TKQZRContestInfo& league, const TKQZRContestInfo* level)
{
    if (!isLeague(league))
        return std::nullopt;
    TDeleteReq r;
    r.group = isGroupLeague(league);
    r.root = league.zrcnt_seqid;
    // Exactly one of whole, allsub and sub is set, and that tells the extent of the deletion.
    switch (what) {
    case TDelete::League:
        r.whole = true;
        break;
    case TDelete::AllLevels:
        r.allsub = true;
        break;
    case TDelete::OneLevel:
        // Without a level the request would carry none of the three marks, so none is built.
        if (!level)
            return std::nullopt;
        r.sub = level->zrcnt_seqid;
        break;
    }
    return r;
}

QString TKQZRCntMngRules::deleteQuestion(TDelete what, const TKQZRContestInfo& league, const TKQZRContestInfo* level)
{
    const QString name = framed(league.zrcnt_info);
    switch (what) {
    case TDelete::League:
        return kqCntFill("ZRCNT_OPE_DELJSSURE", {name});
    case TDelete::AllLevels:
        return kqCntFill("ZRCNT_OPE_DELALLLVSURE", {name});
    case TDelete::OneLevel:
        break;
    }
    // Only OneLevel gets here. A missing level leaves its place in the question empty.
    const QString lv = level ? framed(TKQZRContestInfo::get_CntGmLevelShowString(level->zrcnt_level)) : QString();
    return kqCntFill("ZRCNT_OPE_DELLVSURE", {name, lv});
}

QStringList TKQZRCntMngRules::levelRow(const TKQZRContestInfo& level)
{
    return {TKQZRContestInfo::get_CntGmLevelShowString(level.zrcnt_level), QString::number(level.zrcnt_usercount),
            level.get_LeagueListStage(true)};
}

QString TKQZRCntMngRules::createPreset()
{
    return QStringLiteral("    ") + kqCntText("ZRCNT_OPE_CRTNOTE");
}

QStringList TKQZRCntMngRules::usPairRow(const TKQZRCntUsVsTableInfo& e)
{
    QString group, table;
    const QStringList parts = e.usvt_gmid.split(QLatin1Char('~'));
    // Parts 5 and 6 are read, so at least seven are needed. For "a~b~c~d~e~2~7" the group is the
    // letter text for 2 and the table is "7"; with fewer parts both cells stay blank, and a group
    // part that is no number is shown as it stands.
    if (parts.size() > 6) {
        bool ok = false;
        const qint32 n = parts.at(5).toInt(&ok);
        group = ok ? get_GrpLetterStr(n) : parts.at(5);
        table = parts.at(6);
    }
    const bool single = e.usvt_gmstus == 8;
    return {group,
            table,
            e.usvt_usnick_1,
            QString::number(e.usvt_usscr_1),
            single ? QString() : e.usvt_usnick_2,
            single ? QString() : QString::number(e.usvt_usscr_2),
            e.get_gmStusShowString(),
            e.usvt_otherinfo};
}

QStringList TKQZRCntMngRules::grpPairRow(const TKQZRCntGrpVsTableInfo& e,
                                         const std::function<QString(qint32)>& groupName)
{
    // Calling an empty std::function throws, so without groupName the group cells are left blank.
    const auto name = [&](qint32 id) { return groupName ? groupName(id) : QString(); };
    const bool single = e.gpvt_gmstus == 8;
    return {QString::number(e.gpvt_ctrnd),
            e.gpvt_bchname_1,
            name(e.gpvt_grpid_1),
            QString::number(e.gpvt_gpscr_1),
            single ? QString() : e.gpvt_bchname_2,
            single ? QString() : name(e.gpvt_grpid_2),
            single ? QString() : QString::number(e.gpvt_gpscr_2),
            e.get_gmStusShowString(),
            e.gpvt_otherinfo};
}

TKQZRCntMngRules::TPairOpe TKQZRCntMngRules::pairOperation(const QStringList& ids, const QList<qint32>& statuses,
                                                           int comboIndex, const QList<qint32>& codes)
{
    TPairOpe r;
    // Covers the index -1 of a combo box with nothing chosen and keeps codes.at() within range.
    if (ids.isEmpty() || comboIndex < 0 || comboIndex >= codes.size())
        return r;
    bool same = true;
    for (qint32 st : statuses)
        same = same && st == statuses.first();
    // Entries of differing status may only take the first operation. With statuses 1, 1, 2, index
    // 1 gives the notice, while index 0 sends codes[0] for all the ids.
    if (!same && comboIndex != 0) {
        r.notice = kqCntText("ZRCNT_VTBOPE_STNOTEQ");
        return r;
    }
    r.send = true;
    r.ids = ids;
    r.code = codes.at(comboIndex);
    return r;
}

QStringList TKQZRCntMngRules::rosterRow(const TKQZRCsmCntUserInfo& u)
{
    // A rank below 1 becomes an empty cell, not "0", because rosterLess takes an empty cell as the
    // sign to compare by score.
    return {QString(), u.csmctuser_nick, u.csmctuser_id, QString::number(u.csmctuser_score),
            u.csmctuser_seqnum >= 1 ? QString::number(u.csmctuser_seqnum) : QString()};
}

bool TKQZRCntMngRules::rosterLess(const QStringList& a, const QStringList& b)
{
    return ordered(a, b, 4, 3, false);
}

QStringList TKQZRCntMngRules::standingsRow(const TKQZRCntUntJSGrpInfo& g)
{
    // A position of 0 is left blank, but a score of 0 is a real score and is shown; only a
    // negative one is blank.
    return {QString(), g.group_name, g.branch_name, g.group_nowseq > 0 ? QString::number(g.group_nowseq) : QString(),
            g.group_nowscore >= 0 ? QString::number(g.group_nowscore) : QString()};
}

bool TKQZRCntMngRules::standingsLess(const QStringList& a, const QStringList& b)
{
    return ordered(a, b, 3, 4, true);
}

QString TKQZRCntMngRules::countCaption(int rows)
{
    const QString nick = kqCntText("CAP_USNICK");
    return rows <= 0 ? nick : nick + QStringLiteral(" ( ") + QString::number(rows) + QStringLiteral(" )");
}

TKQZRCntMngRules::TRosterButtons TKQZRCntMngRules::rosterButtons(const TKQZRContestInfo* level, bool rowsShown,
                                                                 qint32 rosterFrom)
{
    TRosterButtons b;
    if (!level || rowsShown || level->zrcnt_type != KQ_CNTKIND_PSJS)
        return b;
    // The two buttons exclude each other. With rosterFrom 2, stage 1 offers neither, stage 2 the
    // roster and stage 99 the results.
    if (level->zrcnt_nowstage >= 99)
        b.results = true;
    else
        b.roster = level->zrcnt_nowstage >= rosterFrom;
    return b;
}

QString TKQZRCntMngRules::rosterNote(bool levelSelected, bool answered, int rows)
{
    if (!levelSelected)
        return kqCntText("ZRCNT_OPE_IFPLSSELSUBSEE");
    // Zero rows mean an empty level only once the answer has come; before that the note stays
    // blank.
    return answered && rows == 0 ? kqCntText("ZRCNT_PSOPE_PSJSUSLSTNULL") : QString();
}
