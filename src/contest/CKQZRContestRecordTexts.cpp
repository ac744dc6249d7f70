// The contest record's texts for the contest lists, the detail pane and the league
// dialogs.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoLogicDef.h"
#include "resources/CKQGOLangDic.h"

#include <QRegularExpression>

qint32 TKQZRContestInfo::get_ChsTypeIconIdx() const
{
    return get_CntChsTypeIcon(zrcnt_chstype);
}

QString TKQZRContestInfo::get_ChsTypeShowStr() const
{
    return get_CntChsTypeName(zrcnt_chstype);
}

// A custom contest answers with its own name before its kind is looked at. The range test keeps
// kinds outside 3 to 7 from being looked up, so they give an empty string.
QString TKQZRContestInfo::get_CntTypeStr() const
{
    if (zrcnt_IsCsmCnt)
        return zrcnt_name;
    // The service's kinds 3 to 7 have the type texts of their kind.
    return zrcnt_type >= 3 && zrcnt_type <= 7 ? get_CntClassShowStr(QString::number(zrcnt_type)) : QString();
}

// Kinds 3, 4, 5 and 6 are settled in the switch before the custom flag is read. An ended contest
// of kind 4 or 6 keeps zrcnt_allinfo after the ended text, while an ended custom contest gives the
// ended text alone.
QStringList TKQZRContestInfo::get_CntInfoLst()
{
    const QString over = kqCntText("ZRCNT_OPE_CNTENDSTR");
    switch (zrcnt_type) {
    case 3:
    case 5:
        return {};
    case 4:
        return {zrcnt_Isactive ? get_CntStageShowStr(zrcnt_nowstage) : over, zrcnt_allinfo};
    case 6:
        return {zrcnt_Isactive ? get_JSStageShowString_GRP() : over, zrcnt_allinfo};
    default:
        break;
    }
    if (!zrcnt_IsCsmCnt)
        return {};
    if (!zrcnt_Isactive)
        return {over};
    QStringList lines{get_CsmCtSStr_Stage()};
    // Stage info of size 0 or 1 is left out, so the stage line is then followed directly by
    // zrcnt_allinfo.
    if (zrcnt_stginfo.size() > 1)
        lines << zrcnt_stginfo;
    return lines << zrcnt_allinfo;
}

// ismng only matters in stage 1 of kinds 4 and 6, where a non-manager gets the _NM text. A custom
// contest leaves through get_CsmCtSStr_Stage whatever ismng says.
QString TKQZRContestInfo::get_CntStgOrRnd_ShowString(bool ismng)
{
    if (zrcnt_IsCsmCnt)
        return get_CsmCtSStr_Stage();
    const QString over = kqCntText("ZRCNT_OPE_CNTENDSTR");
    switch (zrcnt_type) {
    case 3:
        // The key is built from the round, so round 2 reads ZRCNT_PSSTAGE_2. The range test keeps
        // other rounds from asking for such a key.
        return zrcnt_CtRound >= 1 && zrcnt_CtRound <= 3
                   ? KQLang().get_TextByKey(QStringLiteral("ZRCNT_PSSTAGE_%1").arg(zrcnt_CtRound))
                   : QString();
    case 7:
        return kqCntText("ZRCNT_STAGE_GMING");
    case 4:
        if (!zrcnt_Isactive)
            return over;
        return ismng || zrcnt_nowstage != 1 ? get_CntStageShowStr(zrcnt_nowstage) : kqCntText("ZRCNT_JSSTAGE_1_NM");
    case 5:
        return kqCntFill("ZRCNT_LSTSHOW_RND", {QString::number(zrcnt_CtRound)});
    case 6:
        if (!zrcnt_Isactive)
            return over;
        switch (zrcnt_nowstage) {
        case 1:
            return kqCntText(ismng ? "ZRCNT_JSSTAGE_1" : "ZRCNT_JSSTAGE_1_NM");
        case 2:
            return kqCntText("ZRCNT_JSSTAGE_2");
        case 3:
            return kqCntFill("ZRCNT_LSTSHOW_RND", {QString::number(zrcnt_CtRound)});
        case 99:
            return kqCntText("ZRCNT_JSSTAGE_99");
        default:
            return QString();
        }
    default:
        return QString();
    }
}

QString TKQZRContestInfo::get_CsmCtSStr_Stage() const
{
    if (!zrcnt_IsCsmCnt)
        return QString();
    switch (zrcnt_nowstage) {
    case 1:
        return kqCntText("ZRCNT_JSSTAGE_1_NM");
    case 2:
        return kqCntText(zrcnt_stg_Isactive ? "ZRCNT_JSUNTSTG_2_1" : "ZRCNT_JSUNTSTG_2_2");
    case 3:
        // The round text needs a positive round. A KQ_CNTKIND_CSM_GDB contest gets the general
        // playing text even when it has a round number.
        if (zrcnt_CtRound > 0 && zrcnt_type != KQ_CNTKIND_CSM_GDB)
            return kqCntFill("ZRCNT_LSTSHOW_RND", {QString::number(zrcnt_CtRound)});
        return kqCntText("ZRCNT_STAGE_GMING");
    case 99:
        return kqCntText("ZRCNT_JSUNTSTG_4");
    default:
        return QString();
    }
}

TKQColor TKQZRContestInfo::get_CtStage_Color() const
{
    switch (zrcnt_nowstage) {
    case 2:
        return zrcnt_stg_Isactive ? 0x0000FF : KQ_CLDEFAULT;
    case 3:
        return 0xFF0000;
    case 99:
        return 0x808080;
    default:
        return KQ_CLDEFAULT;
    }
}

TKQColor TKQZRContestInfo::get_CtType_Color() const
{
    switch (zrcnt_type) {
    case 11:
        return 0x2E2E52;
    case 12:
        return 0x004000;
    case 13:
        return 0x800000;
    case 14:
        return 0xA6155A;
    case 15:
        return 0x960DAE;
    case 16:
        return 0x800080;
    default:
        return KQ_CLDEFAULT;
    }
}

// The id is split at its tildes and must start with "1", followed by the chess type. The third
// part picks between the two texts, and the next two fill the places ahead of the chess caption.
// value(4) gives an empty string when the last part is absent.
QString TKQZRContestInfo::get_JSALL_ShowInfo(const QString& pctid)
{
    const QStringList p = to_getStrLstBySplitTilde(pctid);
    qint32 chs = 0;
    if (p.isEmpty() || p.at(0) != QLatin1String("1") || !kqCntNumber(p.at(1), chs))
        return QString();
    return kqCntFill(p.at(2) == QLatin1String("1") ? "ZRCNT_JSPSCLRINFO" : "ZRCNT_JSUNTCLRINFO",
                     {p.at(3), p.value(4), get_ChsTypeCaption(chs, false)});
}

// The returned captions and opelst run in parallel: caption i belongs to operation i, where 0 ends
// the stage, 1 continues it and 2 starts the next one. For kinds other than the two handled here
// opelst is left as the caller passed it.
QStringList TKQZRContestInfo::get_JSStageOpeString(QList<qint32>& opelst) const
{
    const bool personal = zrcnt_type == KQ_CNTKIND_PSJS;
    if (!personal && zrcnt_type != KQ_CNTKIND_GRPJS)
        return {};
    opelst.clear();
    if (!zrcnt_Isactive)
        return {};
    const auto start = [](const QString& name) { return kqCntFill("ZRCNT_OPE_STAGESTART", {name}); };
    const auto stageName = [personal](qint32 st) {
        return personal ? KQLang().get_TextByKey(QStringLiteral("ZRCNT_JSSTAGE_%1").arg(st))
                        : KQLang().get_TextByKey(QStringLiteral("ZRCNT_JSUNTSTG_%1").arg(st));
    };
    const qint32 st = zrcnt_nowstage;
    // Personal contests are offered operations up to stage 4, group contests up to stage 2. A
    // group contest in stage 3 therefore gets an empty list.
    const qint32 last = personal ? 4 : 2;
    if (st == 1) {
        opelst << 2;
        return {start(stageName(2))};
    }
    if (st < 2 || st > last)
        return {};
    if (zrcnt_stg_Isactive) {
        opelst << 0;
        return {kqCntFill("ZRCNT_OPE_STAGEOVER", {stageName(st)})};
    }
    // A halted stage offers two choices, and the order of the numbers must match the order of the
    // captions below.
    opelst << 1 << 2;
    return {kqCntFill("ZRCNT_OPE_STAGECONTINUE", {stageName(st)}), start(stageName(st + 1))};
}

// gmope is -1 when nothing is offered, 0 to end play and 1 to start it. Set first, it holds -1 on
// the early return.
QString TKQZRContestInfo::get_JSGmActiveOpeString(qint32& gmope) const
{
    gmope = -1;
    if (zrcnt_type != KQ_CNTKIND_PSJS_ROOT || (zrcnt_nowstage != 3 && zrcnt_nowstage != 4))
        return QString();
    gmope = zrcnt_game_Isactive ? 0 : 1;
    return kqCntText(zrcnt_game_Isactive ? "ZRCNT_OPE_GMPYOVER" : "ZRCNT_OPE_GMPYSTART");
}

QString
TKQZRContestInfo::get_SelfInPlg_GmingStr(const std::function<QString(const QString&, const QString&)>& html) const
{
    // The callback is tested too, because calling an empty std::function throws.
    if (zrcnt_type != KQ_CNTKIND_CSM_PLG || !zrcnt_selfinct || zrcnt_nowstage != 3 || !zrcnt_stg_Isactive || !html)
        return QString();
    // The id goes into a script link: only an id of the staged contests' own form,
    // parts of letters, digits and the few marks of dates and times, is put there.
    static const QRegularExpression wellFormed(QStringLiteral("^2~[0-2]~121~[A-Za-z0-9_.@-]+(~[0-9:. -]*){2}$"));
    // The last two parts may be empty, so 2~0~121~ab1~~ matches, while an id with a quote or a
    // bracket gives no link text.
    if (!wellFormed.match(zrcnt_seqid).hasMatch())
        return QString();
    return html(zrcnt_seqid, zrcnt_name);
}
