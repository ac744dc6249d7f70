/*
 * Works out what a staged contest's dialog shows and allows, and prepares the texts around
 * registering users by name. view() derives the whole state from the contest record, the user's
 * roles and the optional list record, and ready() maps the own status to the request of the ready
 * button. nicknames() splits the typed memo into names, and userRgsReport() words the outcome from
 * lists of done and failed names. No state is kept between calls.
 */
#include "contest/CKQZRCsmPlgInfoRules.h"

#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

TKQZRCsmPlgInfoRules::TView TKQZRCsmPlgInfoRules::view(const TKQZRCsmCntClrInfo& rec, const TKQZRContestInfo* base,
                                                       const TUser& user, bool canRegister)
{
    TView v;
    v.mngVisible = user.contestManager;
    v.rgsEnabled = canRegister;

    // The ready buttons follow the own status.
    v.ownStatus = rec.zrcsmct_plgstatus_self;
    // Status 3 is derived here for a user at 2 who is in his own game. It has to come before the
    // button test below, which leaves the ready button alone for 3.
    if (v.ownStatus == 2 && user.inOwnGame)
        v.ownStatus = 3;
    if (!user.roomManager && v.ownStatus != 3) {
        // At 2 the button withdraws readiness, at 1 it declares it; with other statuses it is
        // disabled.
        v.readyCancels = v.ownStatus == 2;
        v.readyEnabled = v.ownStatus == 1 || v.ownStatus == 2;
    }

    const bool over = rec.zrcsmct_nowstage == 99, playing = rec.zrcsmct_nowstage == 3;
    // Preliminary deletion and registering users end exactly when destroying becomes possible.
    v.preDelEnabled = v.userRgsEnabled = !over;
    v.destroyEnabled = over;
    v.endEnabled = playing;
    // During play exactly one of stop and start is enabled, depending on whether the stage is
    // active; outside play neither is.
    v.stopEnabled = playing && rec.zrcsmct_stgisactive;
    v.startEnabled = playing && !rec.zrcsmct_stgisactive;
    v.page = playing ? 3 : 1;

    if (!rec.zrcsmct_rrgslist.isEmpty()) {
        // Only the first limit is looked at. Mark 0 has a text but no details, 1 to 3 have both,
        // and another mark has neither; mark 2 reads the key "ZRCSMCT_APUSLMT_2".
        const qint32 mark = rec.zrcsmct_rrgslist.first().csmctrgs_mark;
        if (mark >= 0 && mark <= 3)
            v.limitText = KQLang().get_TextByKey(QStringLiteral("ZRCSMCT_APUSLMT_%1").arg(mark));
        v.limitDetails = mark >= 1 && mark <= 3;
    }
    // The range test keeps other values away from the text lookup and leaves the draw text empty
    // for them.
    v.drawText =
        rec.zrcsmct_stdoffopk >= 1 && rec.zrcsmct_stdoffopk <= 3 ? get_StdOffOpeStr(rec.zrcsmct_stdoffopk) : QString();
    v.title = rec.zrcsmct_name + QStringLiteral(" 『 ") + kqCntText("ZRCSMCT_TP_PSPLG_N") + QStringLiteral(" 』 『 ") +
              get_ChsTypeCaption(rec.zrcsmct_chstype, true) + QStringLiteral(" 』");

    const TKQZerinGmTmMng& t = rec.zrcsmct_tmrule;
    v.allText = TKQGoUtils::get_TimeShowStr(t.tm_all);
    // Type 0 shows the seconds and their count, the other types the step time and the seconds.
    // Both use the same caption key for the second value, so the meaning of sndText depends on the
    // type.
    if (rec.zrcsmct_chstype == 0) {
        v.stepLabel = kqCntText("GAME_TIMESECST");
        v.sndLabel = kqCntText("GAME_TIMESECCTST");
        v.stepText = TKQGoUtils::get_TimeShowStr(t.tm_scnd);
        v.sndText = kqCntFill("GAME_TMSCTCAP", {QString::number(t.tm_scount)});
    } else {
        v.stepLabel = kqCntText("GAME_ONESTEPTIME");
        v.sndLabel = kqCntText("GAME_TIMESECCTST");
        v.stepText = TKQGoUtils::get_TimeShowStr(t.tm_stp);
        v.sndText = TKQGoUtils::get_TimeShowStr(t.tm_scnd);
        // The list record may be null; then there is no full-screen note.
        v.fullScreenNote = base && base->zrcnt_isfullscreen;
    }
    return v;
}

// Mirrors the button state of view(): 1 asks for ready, 2 takes it back. A room manager, or a
// status such as the derived 3, sends neither.
TKQZRCsmPlgInfoRules::TReady TKQZRCsmPlgInfoRules::ready(qint32 ownStatus, bool roomManager)
{
    if (roomManager)
        return NothingDisable;
    return ownStatus == 1 ? SendReady : ownStatus == 2 ? SendNotReady : NothingDisable;
}

QStringList TKQZRCsmPlgInfoRules::userRgsReport(qint32 code, const QString& errtext, const QStringList& done,
                                                const QStringList& failed)
{
    QStringList memo;
    // An error does not end the report: names that came with the reply are still listed below it.
    if (code != 0) {
        memo << kqCntText("USGP_MNY_OPEFAIL") << QString();
        if (!errtext.isEmpty())
            memo << errtext;
    }
    // Without names there is no count line, so a success with two empty lists gives an empty memo.
    if (done.isEmpty() && failed.isEmpty())
        return memo;
    // Total, done, failed: three done and one failed give 4, 3 and 1.
    memo << kqCntFill("ZRCSMCT_MNG_MURST", {QString::number(done.size() + failed.size()), QString::number(done.size()),
                                            QString::number(failed.size())});
    if (!done.isEmpty()) {
        memo << QStringLiteral("  ") << QStringLiteral("  ======") << kqCntText("ZRCSMCT_MNG_MOKLT")
             << QStringLiteral("  ");
        memo << done;
    }
    if (!failed.isEmpty()) {
        memo << QStringLiteral("  ") << QStringLiteral("  ======") << QStringLiteral("  ")
             << kqCntText("ZRCSMCT_MNG_MFALT");
        memo << failed;
    }
    return memo;
}

QStringList TKQZRCsmPlgInfoRules::nicknames(const QString& memo)
{
    QStringList out;
    for (const QString& l : memo.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a CRLF line end. Repeated names are kept,
        // in the order typed.
        const QString t = l.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}
