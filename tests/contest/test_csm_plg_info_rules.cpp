// The staged contest's information dialog without its window: the control states by
// stage and user, the ready buttons, the report of a registration by the organiser and
// the nickname list.
#include "contest/CKQZRCsmPlgInfoRules.h"

#include "KQContestTestLang.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmConsoleRules.h"

#include <gtest/gtest.h>

// Checks the dialog's decisions as plain functions: a contest record and the user's flags go into
// view, and a set of control states, labels and a page number comes out. The ready action, the
// registration report and the splitting of nicknames are separate static calls that take all their
// input as arguments. The last test covers the file name that the console rules build from a
// contest name. No state passes from one call to the next, so the rows of each table can be
// reordered or extended freely.
TEST(CsmPlgInfoRules, ControlStates)
{
    TKQContestTestServices svc;
    using U = TKQZRCsmPlgInfoRules::TUser;
    struct Case
    {
        // In these rows destroy goes with stage 99, while start, stop and end belong to stage 3:
        // start before the stage is active, stop and end once it is.
        qint32 stage;
        bool active;
        // The user's own status: in stage 3, 1 lets them declare ready, 2 lets them withdraw it
        // and 3 turns the button off.
        qint32 own;
        // Three flags in order: the first shows the management controls, the second marks a room
        // manager, the third a user in a game. Either of the last two turns the ready button off,
        // even with own status 1 or 2.
        U user;
        // mng, ready, cancels, start, stop, end, predel, destroy, page
        bool mng, ready, cancels, start, stop, end, predel, destroy;
        int page;
    } cases[] = {
        {2, false, 0, {}, false, false, false, false, false, false, true, false, 1},
        {2, false, 0, {true, true, false}, true, false, false, false, false, false, true, false, 1},
        {3, false, 1, {}, false, true, false, true, false, true, true, false, 3},
        {3, true, 1, {true, false, false}, true, true, false, false, true, true, true, false, 3},
        {3, true, 2, {}, false, true, true, false, true, true, true, false, 3},                     // ready: cancel it
        {3, true, 2, {false, false, true}, false, false, false, false, true, true, true, false, 3}, // in a game
        {3, true, 3, {}, false, false, false, false, true, true, true, false, 3},
        {3, true, 1, {false, true, false}, false, false, false, false, true, true, true, false, 3}, // room manager
        {99, false, 0, {true, true, false}, true, false, false, false, false, false, false, true, 1},
    };
    for (const Case& c : cases) {
        TKQZRCsmCntClrInfo rec;
        rec.zrcsmct_nowstage = c.stage;
        rec.zrcsmct_stgisactive = c.active;
        rec.zrcsmct_plgstatus_self = c.own;
        const auto v = TKQZRCsmPlgInfoRules::view(rec, nullptr, c.user, false);
        // The bool prints as 0 or 1, so "3/1/2" reads as stage 3, active, own status 2.
        const std::string at = std::to_string(c.stage) + "/" + std::to_string(c.active) + "/" + std::to_string(c.own);
        EXPECT_EQ(v.mngVisible, c.mng) << at;
        EXPECT_EQ(v.readyEnabled, c.ready) << at;
        EXPECT_EQ(v.readyCancels, c.cancels) << at;
        EXPECT_EQ(v.startEnabled, c.start) << at;
        EXPECT_EQ(v.stopEnabled, c.stop) << at;
        EXPECT_EQ(v.endEnabled, c.end) << at;
        EXPECT_EQ(v.preDelEnabled, c.predel) << at;
        // Shares the predel column, as both controls are expected to switch together in every row.
        EXPECT_EQ(v.userRgsEnabled, c.predel) << at;
        EXPECT_EQ(v.destroyEnabled, c.destroy) << at;
        EXPECT_EQ(v.page, c.page) << at;
    }
}

TEST(CsmPlgInfoRules, FieldsByChessType)
{
    TKQContestTestServices svc;
    TKQZRContestInfo base;
    // Set on the one base record, so a missing note comes from the chess type in the first row and
    // from the null base in the third.
    base.zrcnt_isfullscreen = true;
    struct Case
    {
        qint32 chess;
        const TKQZRContestInfo* base;
        // The kind of the single limit put in the record; -1 puts none in, and the limit text is
        // then empty instead of a numbered key.
        qint32 limit;
        // Details are expected for limits 2 and 3, which carry a list worth showing, and not for 0
        // or for no limit.
        bool details, fullNote;
        QString stepLabel, limitText;
    } cases[] = {
        {0, &base, 0, false, false, "GAME_TIMESECST", "ZRCSMCT_APUSLMT_0"}, // Go never shows the note
        {1, &base, 2, true, true, "GAME_ONESTEPTIME", "ZRCSMCT_APUSLMT_2"},
        {2, nullptr, 3, true, false, "GAME_ONESTEPTIME", "ZRCSMCT_APUSLMT_3"}, // no base record
        {1, &base, -1, false, true, "GAME_ONESTEPTIME", ""},                   // no limit at all
    };
    for (const Case& c : cases) {
        TKQZRCsmCntClrInfo rec;
        rec.zrcsmct_chstype = c.chess;
        if (c.limit >= 0)
            rec.zrcsmct_rrgslist.append(TKQZRCsmCntRgsRstnInfo{c.limit, {}});
        const auto v = TKQZRCsmPlgInfoRules::view(rec, c.base, {}, false);
        EXPECT_EQ(v.limitDetails, c.details) << c.chess;
        EXPECT_EQ(v.fullScreenNote, c.fullNote) << c.chess;
        EXPECT_EQ(v.stepLabel, c.stepLabel) << c.chess;
        EXPECT_EQ(v.limitText, c.limitText) << c.chess;
    }
}

TEST(CsmPlgInfoRules, ReadyButtons)
{
    using R = TKQZRCsmPlgInfoRules;
    // Matches readyEnabled and readyCancels in the control states: status 1 sends ready, 2 takes
    // it back, and other values send nothing and disable the button.
    EXPECT_EQ(R::ready(1, false), R::SendReady);
    EXPECT_EQ(R::ready(2, false), R::SendNotReady);
    EXPECT_EQ(R::ready(0, false), R::NothingDisable);
    EXPECT_EQ(R::ready(3, false), R::NothingDisable);
    EXPECT_EQ(R::ready(1, true), R::NothingDisable) << "a manager of contest rooms never declares ready";
}

TEST(CsmPlgInfoRules, UserRegistrationReport)
{
    // The total is worked out from the two lists: two done and one failed give "3 all, 2 ok, 1
    // failed".
    TKQContestTestServices svc({{"ZRCSMCT_MNG_MURST", "%1% all, %2% ok, %3% failed"}});
    struct Case
    {
        // A code other than 0 gives a short memo of the failure key, a blank line and the error
        // text. With code 0 the "err" passed in does not appear.
        qint32 code;
        QStringList done, failed;
        QStringList memo;
    } cases[] = {
        {0, {}, {}, {}}, // nothing handled: the memo stays empty
        {17003, {}, {}, {"USGP_MNY_OPEFAIL", "", "err"}},
        {0,
         {"ann", "bob"},
         {"zed"},
         {"3 all, 2 ok, 1 failed", "  ", "  ======", "ZRCSMCT_MNG_MOKLT", "  ", "ann", "bob", "  ", "  ======", "  ",
          "ZRCSMCT_MNG_MFALT", "zed"}},
    };
    // The memo is compared line by line, so the two-space spacers and the rulers count as part of
    // the result.
    for (const Case& c : cases)
        EXPECT_EQ(TKQZRCsmPlgInfoRules::userRgsReport(c.code, "err", c.done, c.failed), c.memo) << c.code;
    // One nickname per line: each is trimmed, and lines that are empty or hold only blanks are
    // dropped.
    EXPECT_EQ(TKQZRCsmPlgInfoRules::nicknames(" ann \n\n   \nbob"), (QStringList{"ann", "bob"}));
    EXPECT_TRUE(TKQZRCsmPlgInfoRules::nicknames("  \n ").isEmpty());
}

TEST(CsmPlgInfoRules, ExportNamesFromContestNamesAreSafe)
{
    // The first name has separators and leading dots, the second a backslash, a colon and
    // wildcards, the third nothing to replace.
    for (const QString& name :
         {QStringLiteral("../../etc/passwd"), QStringLiteral("a/b\\c:d*e?"), QStringLiteral("Winter Ladder")}) {
        const QString f = TKQZRCsmConsoleRules::exportName(name, QStringLiteral("Registrants"));
        // The result must stay a single file name: a separator left in it would point into another
        // folder.
        EXPECT_FALSE(f.contains('/')) << f.toStdString();
        EXPECT_FALSE(f.contains('\\')) << f.toStdString();
        EXPECT_FALSE(f.contains(':')) << f.toStdString();
        EXPECT_FALSE(f.startsWith('.')) << f.toStdString();
        // The label survives whatever the contest name looks like.
        EXPECT_TRUE(f.contains(QStringLiteral("Registrants")));
    }
}
