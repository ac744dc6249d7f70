// The relayed game's clock rule and the console's refusals, without windows.
#include "roomkit/relayed/CKQVRGmRules.h"
#include "roomkit/play/CKQPlayState.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks the relayed game's rules as plain functions on values. A clock is made from a rule and
// ticked; each tick changes the clock and returns the texts for its two boxes, while show() gives
// the boxes for the clock as it stands. The input checks are judged by the values or the message
// they return, with the expected messages taken from the dictionary that the function below loads
// from the source tree's lang.ini. The last test derives the enabled buttons from nothing but the
// fields of a play state.
const TKQGOLangDic& lang()
{
    // Built on the first call and kept until the program ends, so the references the tests take
    // from it stay valid.
    static const TKQGOLangDic dic = [] {
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        f.open(QIODevice::ReadOnly);
        return TKQGOLangDic(TKQIniFile::fromText(QString::fromUtf8(f.readAll())));
    }();
    return dic;
}

// The boxes after each tick: main-time box, period box ("-" left as it was).
QStringList run(TKQVRGmClock c, const TKQVRGmRule& r, int ticks)
{
    QStringList out;
    for (int i = 0; i < ticks; ++i) {
        // The clock was passed by value: the ticks add up in this copy, and the caller's clock
        // does not move.
        const TKQVRGmClockShow s = KQVRGm::tick(c, r);
        // Tests for null, not for empty: a null text means that the tick leaves the box alone.
        out << (s.mainBox.isNull() ? QStringLiteral("-") : s.mainBox) + QLatin1Char('|') +
                   (s.periodBox.isNull() ? QStringLiteral("-") : s.periodBox);
    }
    return out;
}

TEST(VRGmClock, TicksRunMainTimeThenEachPeriod)
{
    // In order: main time in seconds, seconds in a period, number of periods.
    const TKQVRGmRule r{2, 3, 2};
    // Main time takes three ticks, as the clock goes 2, 1, 0 and then below 0. A period of 3
    // seconds takes four: 2, 1, 0, and one more that opens the next period or ends the last. That
    // makes 3 + 4 + 4 = 11 ticks, and the twelfth shows that a finished clock stays finished.
    EXPECT_EQ(run(TKQVRGmClock::fromRule(r), r, 12),
              QStringList({"00:00:01|-", "0|-", "0|-",           // main time, then spent (below 0)
                           "2|-", "1|-", "0|-", "3|1",           // first period over: the next starts
                           "2|-", "1|-", "0|-", "-|0", "-|0"})); // the last ends; nothing visible after
}

TEST(VRGmClock, ZeroMainTimeStartsCountingPeriodSecondsOnTheSecondTick)
{
    const TKQVRGmRule r{0, 30, 3};
    // The first tick only takes the main time from 0 to below 0; the second takes the period from
    // 30 to 29.
    EXPECT_EQ(run(TKQVRGmClock::fromRule(r), r, 2), QStringList({"0|-", "29|-"}));
}

TEST(VRGmClock, ReenteredClockInByoYomiKeepsAFullPeriod)
{
    // The server sends no period seconds: a clock in byo-yomi stands at the start of a
    // period, so the first tick after entry does not cost a period.
    const TKQVRGmRule r{600, 30, 3};
    TKQVRGmClock c = TKQVRGmClock::restored(r, -1, 2);
    // A main time of -1 marks byo-yomi. The period seconds come from the rule, the count of
    // periods from the call.
    EXPECT_EQ(c, (TKQVRGmClock{-1, 30, 2}));
    // Had the period stood at 0 seconds, this tick would have used it up and lowered the count.
    // Here the count box is not touched.
    EXPECT_EQ(run(c, r, 1), QStringList({"29|-"}));
    // In main time the remaining 125 seconds are kept, and the period waits at its full 30.
    EXPECT_EQ(TKQVRGmClock::restored(r, 125, 3), (TKQVRGmClock{125, 30, 3}));
}

TEST(VRGmClock, ShownBoxes)
{
    // Main time is shown as hours, minutes and seconds: 3725 = 1 * 3600 + 2 * 60 + 5. Exactly 0 is
    // shown as a bare "0", and below 0 the box changes over to the period's seconds. Hours are not
    // limited to two digits, as 360000 seconds give 100:00:00.
    struct Case
    {
        TKQVRGmClock c;
        QString main, period;
    } cases[] = {
        {{3725, 30, 3}, "01:02:05", "3"}, {{0, 30, 3}, "0", "3"},
        {{-1, 12, 2}, "12", "2"}, // in byo-yomi: the seconds left of the period
        {{-1, 0, 0}, "0", "0"},           {{360000, 30, 1}, "100:00:00", "1"},
    };
    for (const Case& k : cases) {
        const TKQVRGmClockShow s = KQVRGm::show(k.c);
        EXPECT_EQ(s.mainBox, k.main) << k.c.tm;
        EXPECT_EQ(s.periodBox, k.period) << k.c.tm;
    }
}

// The console shows both clocks again after each move and take-back: in every phase the
// mover's boxes then read the time his clock holds, and his next tick goes on from there
// (in byo-yomi no jump to a whole period and back).
TEST(VRGmClock, ShownAfterAMoveGoesOnFromTheLastTick)
{
    // The tick counts follow from the rule. With {2, 10, 3}, three ticks spend the main time;
    // seven more bring the period from 10 to 3; after eleven instead of seven, a new period stands
    // at 10 with two left. With {60, 20, 2, 45}, 61 ticks spend the main time and nine more leave
    // 11, so the fourth value, the per-move limit, does not alter this count.
    struct Case
    {
        const char* phase;
        TKQVRGmRule rule;
        int ticks;            // the mover's seconds before his move
        QString main, period; // the boxes after the move
        // Empty where the tick leaves the box as it was.
        QString next;         // his main-time box at his next tick
    } cases[] = {
        {"main time", {120, 30, 3}, 5, "00:01:55", "3", "00:01:54"},
        {"main time just spent: a whole period ahead", {2, 10, 3}, 3, "10", "3", "9"},
        {"byo-yomi, within a period", {2, 10, 3}, 10, "3", "3", "2"},
        {"byo-yomi, a period over", {2, 10, 3}, 14, "10", "2", "9"},
        {"byo-yomi, every period spent", {0, 5, 1}, 8, "0", "0", ""},
        {"time per move alone (no main time)", {0, 30, 1}, 12, "19", "1", "18"},
        {"a per-move limit beside byo-yomi", {60, 20, 2, 45}, 70, "11", "2", "10"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.phase);
        TKQVRGmClock c = TKQVRGmClock::fromRule(k.rule);
        QString last;
        // Keeps the last text a tick wrote to the main-time box, passing over ticks that wrote
        // none.
        for (int i = 0; i < k.ticks; ++i)
            if (const QString m = KQVRGm::tick(c, k.rule).mainBox; !m.isNull())
                last = m;
        const TKQVRGmClockShow shown = KQVRGm::show(c);
        EXPECT_EQ(shown.mainBox, k.main);
        EXPECT_EQ(shown.periodBox, k.period);
        const QString next = KQVRGm::tick(c, k.rule).mainBox;
        // QString treats null and empty as equal, so the "" in the table matches a box that was
        // left alone.
        EXPECT_EQ(next.isNull() ? QString() : next, k.next);
        // Within a period the box reads what the last tick showed.
        if (k.ticks > 0 && last.toInt() > 0 && last.toInt() < k.rule.sec) {
            // Texts such as "00:01:55" convert to 0 and are passed over. So is "0" itself: once
            // main time is spent the last tick wrote "0", but the box shown after the move reads
            // the whole period ahead.
            EXPECT_EQ(shown.mainBox, last);
        }
    }
}

// With the second argument false, the boxes read here are grey whatever the first one says. With
// it true, the first argument decides whether the main-time box is red or blue.
TEST(VRGmClock, OutlinesMarkTheSideToMove)
{
    const QColor red(159, 0, 0), blue(7, 66, 124), grey(128, 128, 128);
    EXPECT_EQ(KQVRGm::outline(true, true).mainBox, red);
    EXPECT_EQ(KQVRGm::outline(true, true).periodBox, blue);
    EXPECT_EQ(KQVRGm::outline(false, true).mainBox, blue);
    EXPECT_EQ(KQVRGm::outline(false, false).periodBox, grey);
    EXPECT_EQ(KQVRGm::outline(true, false).mainBox, grey);
}

TEST(VRGmInfo, RefusalsInTheirOrder)
{
    const TKQGOLangDic& l = lang();
    // Builds the expected refusal, which names the field by its label from the dictionary.
    const auto quoted = [&l](const QString& label) { return l.MSG_INPUT_ERROR + " \" " + label + " \" "; };
    // Accepted as it stands, although two of its fields are empty and the last one, the per-move
    // limit, is left out. Each case below spoils a copy of it.
    const KQVRGm::InfoInput good{"Final", "Ann", "", "9d", "Bob", "", "8d", "480", "60", "3"};
    struct Case
    {
        const char* what;
        std::function<void(KQVRGm::InfoInput&)> edit;
        QString message;
    } cases[] = {
        {"empty main time", [](auto& i) { i.lmtm = "  "; }, quoted(l.VRGM_LMTTIME)},
        {"main time no number", [](auto& i) { i.lmtm = "8h"; }, quoted(l.VRGM_LMTTIME)},
        {"seconds no number", [](auto& i) { i.lmsec = "x"; }, quoted(l.VRGM_LMTSEC)},
        {"periods no number", [](auto& i) { i.lmsct = ""; }, quoted(l.VRGM_LMTSECCT)},
        {"times before names",
         [](auto& i) {
             // Two faults at once: the message about the periods shows that the times are examined
             // before the names.
             i.lmsct = "a";
             i.gmname.clear();
         },
         quoted(l.VRGM_LMTSECCT)},
        {"no game name", [](auto& i) { i.gmname = " "; }, l.ERR_VRGMUPINFO},
        {"no black level", [](auto& i) { i.bklevel.clear(); }, l.ERR_VRGMUPINFO},
        {"no white name", [](auto& i) { i.wtname.clear(); }, l.ERR_VRGMUPINFO},
    };
    for (const Case& c : cases) {
        KQVRGm::InfoInput in = good;
        c.edit(in);
        const KQVRGm::InfoCheck r = KQVRGm::checkInfo(in, l);
        // A refusal carries no rule, only the message.
        EXPECT_FALSE(r.rule) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
    const KQVRGm::InfoCheck ok = KQVRGm::checkInfo(good, l);
    // The lines below read through the rule, so the test must stop here if there is none.
    ASSERT_TRUE(ok.rule);
    EXPECT_EQ(ok.rule->tm, 480 * 60) << "the field is in minutes";
    EXPECT_EQ(ok.rule->sec, 60);
    EXPECT_EQ(ok.rule->sct, 3);
}

TEST(VRGmInfo, TheChessPerMoveLimitIsCheckedAfterTheMainTime)
{
    const TKQGOLangDic& l = lang();
    const auto quoted = [&l](const QString& label) { return l.MSG_INPUT_ERROR + " \" " + label + " \" "; };
    // The last field is the per-move limit, and 6.5 is refused because it is not a whole number.
    KQVRGm::InfoInput in{"Final", "Ann", "", "2", "Bob", "", "3", "10", "30", "3", QStringLiteral("6.5")};
    EXPECT_EQ(KQVRGm::checkInfo(in, l).message, quoted(l.VRGM_STPLMT));
    // Each further fault is added while the earlier ones stay, so the message tells which field is
    // examined first: main time, then per-move limit, then period seconds.
    in.lmsec = "x";
    EXPECT_EQ(KQVRGm::checkInfo(in, l).message, quoted(l.VRGM_STPLMT)) << "before the period seconds";
    in.lmtm = "";
    EXPECT_EQ(KQVRGm::checkInfo(in, l).message, quoted(l.VRGM_LMTTIME)) << "after the main time";
    in = {"Final", "Ann", "", "2", "Bob", "", "3", "10", "30", "3", QStringLiteral("20")};
    const KQVRGm::InfoCheck ok = KQVRGm::checkInfo(in, l);
    ASSERT_TRUE(ok.rule);
    // Taken over as entered, while the main time of 10 is multiplied by 60.
    EXPECT_EQ(ok.rule->stp, 20);
    EXPECT_EQ(ok.rule->tm, 600);
}

TEST(VRGmInfo, MemoTextJoinsLinesOrIsEmptyWhenBlank)
{
    // Line ends become carriage return and line feed. A text of nothing but white space counts as
    // no memo at all.
    EXPECT_EQ(KQVRGm::memoText("a\nb"), "a\r\nb");
    EXPECT_EQ(KQVRGm::memoText(" \n\t\n"), QString());
    EXPECT_EQ(KQVRGm::memoText(""), QString());
}

TEST(VRGmOver, RefusalsInTheirOrder)
{
    const TKQGOLangDic& l = lang();
    // One text at the limit of 100 characters and one just past it.
    const QString over100(100, QLatin1Char('x')), over101(101, QLatin1Char('x'));
    EXPECT_EQ(KQVRGm::checkOver("", false, l), l.MSG_GMOVINFOEMPTY) << "empty text first";
    // The flag is false here too, so the length is examined before it. The dictionary text holds
    // %1% where the limit goes.
    EXPECT_EQ(KQVRGm::checkOver(over101, false, l), QString(l.MSG_GMOVINFOOVFSZ).replace("%1%", "100"));
    EXPECT_EQ(KQVRGm::checkOver(over100, false, l), l.VRGM_RESTCHEERR);
    // An empty message means that nothing is refused.
    EXPECT_EQ(KQVRGm::checkOver(over100, true, l), QString());
}

TEST(VRGmEditTimes, FieldChecks)
{
    // A time needs two digits in each of its three places, with minutes and seconds up to 59:
    // 01:02:03 gives 3600 + 120 + 3 = 3723. The count of periods must be a number and not
    // negative, but may be 0. secs matters only in the accepted rows.
    struct Case
    {
        const char *tm, *sct;
        bool ok;
        qint32 secs;
    } cases[] = {
        {"00:00:00", "0", true, 0},    {"01:02:03", "3", true, 3723},
        {"01x02y03", "3", true, 3723}, // separators are not examined
        {"00:60:00", "1", false, 0},   {"00:00:60", "1", false, 0},
        {"00:00:0", "1", false, 0},    {"0", "1", false, 0},
        {"00:10:00", "-1", false, 0},  {"00:10:00", "two", false, 0},
    };
    for (const Case& c : cases) {
        const auto e = KQVRGm::checkTimes(c.tm, c.sct, "00:00:10", "2");
        EXPECT_EQ(e.has_value(), c.ok) << c.tm << " " << c.sct;
        // Both are tested, so a wrongly accepted field is reported once above, and a wrongly
        // refused one is not read through.
        if (e && c.ok) {
            EXPECT_EQ(e->fstTime, c.secs);
            EXPECT_EQ(e->sctTime, 10);
            EXPECT_EQ(e->sctSct, 2);
        }
        // The same field on the second side is refused alike.
        EXPECT_EQ(KQVRGm::checkTimes("00:00:10", "2", c.tm, c.sct).has_value(), c.ok) << c.tm;
    }
}

TEST(VRGmButtons, FollowModeInformationAndUpload)
{
    using C = KQPlayControl;
    // Sets only the fields that the button rules are tested on here; the others keep their
    // defaults.
    auto buttons = [](int mode, bool infoSent, bool recordSaved) {
        TKQPlayState s;
        s.room = TKQPlayState::Room::GoRelayed;
        s.mode = mode;
        s.infoSent = infoSent;
        s.recordSaved = recordSaved;
        return s.buttons().allowed;
    };
    // The confirm button is only ever disabled: it is touched, never allowed.
    auto confirmOff = [](int mode, bool infoSent) {
        TKQPlayState s;
        s.room = TKQPlayState::Room::GoRelayed;
        s.mode = mode;
        s.infoSent = infoSent;
        return s.buttons().touched.has(C::Confirm);
    };
    const TKQPlayControls none{C::ExitKeep, C::ExitDelete};
    // The whole set is compared, so one button too many fails as surely as one missing.
    EXPECT_EQ(buttons(1, false, false), none) << "nothing before the information is accepted";
    EXPECT_FALSE(confirmOff(1, false));

    // Accepted information adds these two to the exits and takes nothing away.
    const TKQPlayControls prepared = none | TKQPlayControls{C::Start, C::Authorise};
    EXPECT_EQ(buttons(1, true, false), prepared);
    EXPECT_FALSE(confirmOff(1, true));

    // While mode is 2 only the keeping exit is left, and Start is gone. In mode 3 it is the other
    // way round with the exits: only the deleting one is allowed.
    const TKQPlayControls running{C::ExitKeep,  C::Authorise, C::UpdateInfo, C::GameOver, C::Result,
                                  C::ClockMenu, C::Regret,    C::ShowNum,    C::Study,    C::Pass};
    EXPECT_EQ(buttons(2, true, false), running);
    EXPECT_TRUE(confirmOff(2, true));

    TKQPlayControls over{C::ExitDelete, C::ShowNum, C::Study, C::Upload};
    EXPECT_EQ(buttons(3, true, false), over);
    EXPECT_TRUE(confirmOff(3, true));
    // Saving the record takes away Upload and leaves the rest of the set as it was.
    over.set(C::Upload, false);
    EXPECT_EQ(buttons(3, true, true), over) << "a saved record is not uploaded again";
}

} // namespace
