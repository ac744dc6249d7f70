/*
 * Checks the contest rule object and the time-selection tables against fixed expected values. The
 * rule tests build a TKQZRContestDftRuleObj on a folder that may hold a cntrule.ini: it starts
 * from defaults, takes over the values it can read, derives texts and a round count from the
 * result, and leaves the folder without the file. An object that is to read something therefore
 * needs its file written before it is built. The time tests feed a small language dictionary to
 * TKQZRCsmCntDftTmSet, whose lists are addressed by index, and then ask which index combinations
 * it accepts.
 */
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmCntDftTmSet.h"

#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Integer fields named as their keys.
#define KQ_RULE_INTS(X)                                                                                                \
    X(SDBFCT_ILBC)                                                                                                     \
    X(SDBFUT_ILBC)                                                                                                     \
    X(pmt_lotct)                                                                                                       \
    X(pmt_etipt)                                                                                                       \
    X(pmt_lotft)                                                                                                       \
    X(pmt_ftmrwd)                                                                                                      \
    X(pmt_lotprc)                                                                                                      \
    X(pmt_boxprc)                                                                                                      \
    X(pmt_nmsdht)                                                                                                      \
    X(pmt_nmrcht)                                                                                                      \
    X(pmt_vtgpmnymin)                                                                                                  \
    X(pmt_vtgpmnyunt)                                                                                                  \
    X(pmt_gpdpmnyothus_max)                                                                                            \
    X(pmt_gpdpmnyothus_unit)                                                                                           \
    X(pmt_gmgo_passct)                                                                                                 \
    X(pmt_csmct_maxct)                                                                                                 \
    X(pmt_gpmail_freect)                                                                                               \
    X(pmt_gpmail_csmfee)                                                                                               \
    X(cmt_plgstg_min)                                                                                                  \
    X(cmt_plgstg_max)                                                                                                  \
    X(cmt_plg_minusr)                                                                                                  \
    X(csmrwd_max_sig)                                                                                                  \
    X(csmrwd_min_fq)                                                                                                   \
    X(csmrwd_min_pdb_1)                                                                                                \
    X(csmrwd_min_pdb_2)                                                                                                \
    X(csmrwd_min_gdb)                                                                                                  \
    X(csmrwd_min_pcg)                                                                                                  \
    X(csmrwd_min_prt)                                                                                                  \
    X(csmrgs_min_fee)                                                                                                  \
    X(csmrwd_min_unt)                                                                                                  \
    X(csmcrt_min)                                                                                                      \
    X(csmcrt_unt)                                                                                                      \
    X(csmcrt_max)                                                                                                      \
    X(csmijt_min)                                                                                                      \
    X(csmijt_unt)                                                                                                      \
    X(csmijt_max)                                                                                                      \
    X(csmus_fq_min)                                                                                                    \
    X(csmus_fq_max)                                                                                                    \
    X(csmus_pdb_min)                                                                                                   \
    X(csmus_pdb_max)                                                                                                   \
    X(csmus_pdb_maxrnd)                                                                                                \
    X(csmus_gdb_min)                                                                                                   \
    X(csmus_gdb_max)                                                                                                   \
    X(csmus_gpg_min)                                                                                                   \
    X(csmus_gpg_max)                                                                                                   \
    X(csmus_prt_min)                                                                                                   \
    X(csmus_prt_max)                                                                                                   \
    X(csmus_plg_min)                                                                                                   \
    X(csmus_gap_fq)                                                                                                    \
    X(csmus_gap_pdb)                                                                                                   \
    X(csmus_gap_gdb)                                                                                                   \
    X(csmus_gap_gpg)                                                                                                   \
    X(csmus_gap_prt)                                                                                                   \
    X(psscr_min_go)                                                                                                    \
    X(psscr_min_cc)                                                                                                    \
    X(psscr_min_ic)                                                                                                    \
    X(psscr_go_1)                                                                                                      \
    X(psscr_go_2)                                                                                                      \
    X(psscr_go_3)                                                                                                      \
    X(psscr_go_4)                                                                                                      \
    X(dft_tmall_go)                                                                                                    \
    X(dft_tmstp_go)                                                                                                    \
    X(dft_tmscnd_go)                                                                                                   \
    X(dft_tmscount_go)                                                                                                 \
    X(dft_tmall_cc)                                                                                                    \
    X(dft_tmstp_cc)                                                                                                    \
    X(dft_tmscnd_cc)                                                                                                   \
    X(dft_tmscount_cc)                                                                                                 \
    X(dft_tmall_ic)                                                                                                    \
    X(dft_tmstp_ic)                                                                                                    \
    X(dft_tmscnd_ic)                                                                                                   \
    X(dft_tmscount_ic)                                                                                                 \
    X(adgm_tmall_go)                                                                                                   \
    X(adgm_tmstp_go)                                                                                                   \
    X(adgm_tmscnd_go)                                                                                                  \
    X(adgm_tmscount_go)                                                                                                \
    X(adgm_tmall_cc)                                                                                                   \
    X(adgm_tmstp_cc)                                                                                                   \
    X(adgm_tmscnd_cc)                                                                                                  \
    X(adgm_tmscount_cc)                                                                                                \
    X(adgm_tmall_ic)                                                                                                   \
    X(adgm_tmstp_ic)                                                                                                   \
    X(adgm_tmscnd_ic)                                                                                                  \
    X(adgm_tmscount_ic)

// Members that hold finished strings such as "10,000,000" rather than numbers. A text added to the
// rule object has to be entered here too, or expectSame will not notice a difference in it.
#define KQ_RULE_TEXTS(X)                                                                                               \
    X(pmt_vtgpmnymin_str)                                                                                              \
    X(pmt_vtgpmnyunt_str)                                                                                              \
    X(pmt_gpdpmnyothus_max_str)                                                                                        \
    X(pmt_gpdpmnyothus_unit_str)                                                                                       \
    X(pmt_gpmail_csmfee_str)                                                                                           \
    X(csmrwd_max_sig_str)                                                                                              \
    X(csmrwd_min_fq_str)                                                                                               \
    X(csmrwd_min_pdb_1_str)                                                                                            \
    X(csmrwd_min_pdb_2_str)                                                                                            \
    X(csmrwd_min_gdb_str)                                                                                              \
    X(csmrwd_min_pcg_str)                                                                                              \
    X(csmrwd_min_prt_str)                                                                                              \
    X(csmrgs_min_fee_str)                                                                                              \
    X(csmrgs_unt_fee_str)                                                                                              \
    X(csmrwd_min_unt_str)                                                                                              \
    X(csmcrt_min_str)                                                                                                  \
    X(csmcrt_unt_str)                                                                                                  \
    X(csmcrt_max_str)                                                                                                  \
    X(csmijt_min_str)                                                                                                  \
    X(csmijt_unt_str)                                                                                                  \
    X(csmijt_max_str)

// Compares two rule objects member by member with EXPECT_EQ, which does not stop at a mismatch, so
// one run reports each listed field that differs. Fractions are compared for exact equality too,
// which holds as long as the decimal text in the file parses to the same double as the built-in
// default.
void expectSame(const TKQZRContestDftRuleObj& a, const TKQZRContestDftRuleObj& b)
{
// The semicolon belongs to the macro because the lists put their X(...) entries side by side with
// no separator. #f turns the member name into the failure text, so a message names the field and
// not the list it came from.
#define KQ_SAME(f) EXPECT_EQ(a.f, b.f) << #f;
    // A list macro takes the name of another macro and applies it to its entries: X(pmt_lotct)
    // becomes a comparison of a.pmt_lotct with b.pmt_lotct, labelled "pmt_lotct". The members that
    // fit neither list follow one by one.
    KQ_RULE_INTS(KQ_SAME)
    KQ_RULE_TEXTS(KQ_SAME)
    KQ_SAME(pmt_boc_sstdy)
    KQ_SAME(mnyfe_ustous)
    KQ_SAME(mnyfe_ustogp)
    KQ_SAME(mnyfe_gptous)
    KQ_SAME(csmapp_fee)
#undef KQ_SAME
    for (int n = 1; n <= 14; ++n) {
        // The level is used directly as the index, from 1 to 14, so entry 0 is left out of the
        // comparison. It is added to the message because a failure would otherwise print the
        // expression with n and not its value.
        EXPECT_EQ(a.cntfee_psscr_go[n], b.cntfee_psscr_go[n]) << n;
        EXPECT_EQ(a.cntfee_psscr_cc[n], b.cntfee_psscr_cc[n]) << n;
        EXPECT_EQ(a.cntfee_psscr_ic[n], b.cntfee_psscr_ic[n]) << n;
        EXPECT_EQ(a.cntfee_dbscr_go[n], b.cntfee_dbscr_go[n]) << n;
        EXPECT_EQ(a.cntfee_dbscr_cc[n], b.cntfee_dbscr_cc[n]) << n;
        EXPECT_EQ(a.cntfee_dbscr_ic[n], b.cntfee_dbscr_ic[n]) << n;
    }
    // Group fees and the two score range tables have four levels, again counted from 1, so they
    // share this shorter loop.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(a.cntfee_grpscr_go[n], b.cntfee_grpscr_go[n]) << n;
        EXPECT_EQ(a.cntfee_grpscr_cc[n], b.cntfee_grpscr_cc[n]) << n;
        EXPECT_EQ(a.cntfee_grpscr_ic[n], b.cntfee_grpscr_ic[n]) << n;
        // The second index selects one end of a range: 0 is the lower end, 1 the upper.
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(a.pstmtscr_range[n][e], b.pstmtscr_range[n][e]);
            EXPECT_EQ(a.gctscr_range[n][e], b.gctscr_range[n][e]);
        }
    }
}

// Gives each test a folder of its own. The test framework builds a new fixture object per test, so
// a cntrule.ini left by one test can't be read by the next, and the folder is deleted together
// with the fixture.
class RuleFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // QTemporaryDir::path() has no slash at its end. It is added here so that a file name can be
    // put straight behind the folder.
    QString folder() const { return dir.path() + u'/'; }
    // Puts a cntrule.ini with the given text into the folder, replacing one that is there, since
    // opening with WriteOnly empties the file first. The QFile closes when this method returns, so
    // the text is on disk before the caller builds its rule object. A failing ASSERT_TRUE leaves
    // just this method: the test is marked as failed but carries on in its body.
    void write(const QByteArray& text)
    {
        QFile f(dir.filePath("cntrule.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Tells whether the rule file is still there. The tests call it after building a rule object
    // to check that reading has used the file up.
    bool fileExists() const { return QFile::exists(dir.filePath("cntrule.ini")); }
};

TEST_F(RuleFile, WithoutFileEveryValueIsItsDefault)
{
    // The folder exists but is empty, so these expectations pin the built-in defaults. Changing a
    // default means changing it here and in the shipped file, which the next test compares with
    // the defaults.
    const TKQZRContestDftRuleObj r(folder());
    EXPECT_EQ(r.pmt_vtgpmnymin_str, "10,000,000");
    EXPECT_EQ(r.pmt_vtgpmnyunt_str, "1,000,000");
    EXPECT_EQ(r.pmt_gpdpmnyothus_max_str, "100,000,000");
    EXPECT_EQ(r.pmt_gpdpmnyothus_unit_str, "1,000,000");
    EXPECT_EQ(r.pmt_gpmail_csmfee_str, "1,000");
    EXPECT_EQ(r.csmrwd_max_sig_str, "2,000,000,000");
    EXPECT_EQ(r.csmrgs_min_fee_str, "100");
    // Derived and not read: the number of knockout rounds for the default csmus_pdb_max. Six
    // rounds mean a maximum between 33 and 64 players, as 2^5 = 32 is too few and 2^6 = 64 is
    // enough.
    EXPECT_EQ(r.csmus_pdb_maxrnd, 6);
    EXPECT_EQ(r.pmt_nmsdht, 120000);
    EXPECT_EQ(r.pmt_nmrcht, 480000);
    EXPECT_DOUBLE_EQ(r.csmapp_fee, 0.2);
    EXPECT_EQ(r.gctscr_range[3][1], 50000);
    // Lower ends may be negative. -99999 serves as the floor of the first level, so very low
    // scores still fall into it.
    EXPECT_EQ(r.pstmtscr_range[1][0], -99999);
    // Levels 3 and 4 are both checked because the default fee jumps between them, from 20000 to
    // 100000. An index that is off by one would show up here.
    EXPECT_EQ(r.cntfee_psscr_go[3], 20000);
    EXPECT_EQ(r.cntfee_psscr_go[4], 100000);
    EXPECT_EQ(r.cntfee_psscr_ic[14], 1500000);
    EXPECT_EQ(r.cntfee_grpscr_cc[4], 20000000);
    EXPECT_EQ(r.cntfee_dbscr_go[12], 1500000);
}

TEST_F(RuleFile, ShippedFileGivesTheSameValuesAsNoFile)
{
    QFile asset(KQ_SOURCE_DIR "/assets/cntrule.ini");
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    // The object gets a copy, never the asset itself, because building it removes the file it
    // reads. Pointing it at the assets folder would delete the shipped file from the source tree.
    write(asset.readAll());
    const TKQZRContestDftRuleObj fromFile(folder());
    // Has to hold before the second object is built in the same folder. If the file were still
    // there, both objects would read it and the comparison would prove nothing about the defaults.
    EXPECT_FALSE(fileExists());
    const TKQZRContestDftRuleObj none(folder());
    expectSame(fromFile, none);
}

TEST_F(RuleFile, FeesOfOtherGamesFollowTheGoFeeOfTheirLevel)
{
    // Sets one Go fee, one fee of another game and one group fee, each at a different level. That
    // way it can be seen which values a Go fee passes on and which it leaves alone.
    write("[PSSCRFEE]\npsscrfee_go_5=50000\npsscrfee_cc_6=7\n[GRPSCRFEE]\ngrpscrfee_go_2=99\n");
    const TKQZRContestDftRuleObj r(folder());
    // psscrfee_go_5 is the one key given for level 5, yet all six fees of that level become 50000:
    // the cc and ic fees fall back to the Go fee, and so do the three dbscr fees.
    EXPECT_EQ(r.cntfee_psscr_go[5], 50000);
    EXPECT_EQ(r.cntfee_psscr_cc[5], 50000);
    EXPECT_EQ(r.cntfee_psscr_ic[5], 50000);
    EXPECT_EQ(r.cntfee_dbscr_go[5], 50000);
    EXPECT_EQ(r.cntfee_dbscr_cc[5], 50000);
    EXPECT_EQ(r.cntfee_dbscr_ic[5], 50000);
    // A key of its own wins over the Go fee. It counts for that game alone: ic at level 6 does not
    // follow the 7 given for cc but the Go fee, which has no key here and so stays at its default
    // of 100000.
    EXPECT_EQ(r.cntfee_psscr_cc[6], 7);
    EXPECT_EQ(r.cntfee_psscr_ic[6], 100000);
    // Group fees follow the same rule inside their own section, so ic at level 2 takes the 99
    // given for Go.
    EXPECT_EQ(r.cntfee_grpscr_ic[2], 99);
    EXPECT_FALSE(fileExists());
}

TEST_F(RuleFile, ReadValuesAndBadValuesKeepDefaults)
{
    // Mixes good and bad values in one file. A value that can't be read must cost just its own
    // key, while the keys before and after it still take effect.
    write(
        "[NMPMT]\npmt_boc_sstdy=5\npmt_vtgpmnyunt=2500\npmt_nmsdht=fast\n[MNYFEE]\nmnyfe_ustogp=0.07\n"
        "mnyfe_gptous=a lot\n[CSMCTFEE]\ncsmijt_max=123456\n[CSMUSRGS]\ncsmus_pdb_max=100\n[GPCTSCR]\ngctscr_2_1=1\n");
    const TKQZRContestDftRuleObj r(folder());
    // The flag is written as a number, and 5 counts as true, so it is not limited to 0 and 1.
    EXPECT_TRUE(r.pmt_boc_sstdy);
    // The text is made from the value that was read, 2500, and not from the default 1000000. Texts
    // therefore have to be formed after reading; the same holds for csmijt_max_str below.
    EXPECT_EQ(r.pmt_vtgpmnyunt_str, "2,500");
    // "fast" is no number, so the default stays. The value does not drop to 0, which a plain
    // failed conversion would give.
    EXPECT_EQ(r.pmt_nmsdht, 120000);
    EXPECT_DOUBLE_EQ(r.mnyfe_ustogp, 0.07);
    EXPECT_DOUBLE_EQ(r.mnyfe_gptous, 0.05);
    EXPECT_EQ(r.csmijt_max_str, "123,456");
    // The round count is derived after reading as well. With csmus_pdb_max=100 six rounds cover
    // just 64 players, so it takes seven, which cover 128.
    EXPECT_EQ(r.csmus_pdb_maxrnd, 7);
    // The two numbers in the key gctscr_2_1 are the two indexes of the table: level 2, upper end.
    EXPECT_EQ(r.gctscr_range[2][1], 1);
}

TEST_F(RuleFile, FractionsThatAreNoDecimalFractionKeepTheirDefault)
{
    // Each case writes one value for mnyfe_ustogp and names the fee that must come out; 0.05 is
    // the default and stands for a refused value. Blanks around the number and a whole number are
    // accepted. Words such as nan and inf need their own check, since common text-to-double
    // conversions accept them, and a fee that is not finite would spoil each sum it enters. 1e999
    // is too large for a double, and a decimal comma or a percent sign is refused too.
    const struct
    {
        const char* value;
        double expected;
    } cases[] = {{"0.07", 0.07}, {" 0.3 ", 0.3},  {"1", 1.0},     {"nan", 0.05}, {"inf", 0.05},
                 {"-inf", 0.05}, {"1e999", 0.05}, {"0,07", 0.05}, {"", 0.05},    {"5%", 0.05}};
    for (const auto& c : cases) {
        // The file is written again in each round because the object built in the round before has
        // removed it. Without this the later cases would see the default and not the value under
        // test.
        write(QByteArray("[MNYFEE]\nmnyfe_ustogp=") + c.value + "\n");
        const TKQZRContestDftRuleObj r(folder());
        EXPECT_DOUBLE_EQ(r.mnyfe_ustogp, c.expected) << c.value;
    }
}

TEST(RuleDefaults, KnockoutRoundsAndMoneyTexts)
{
    // The result is the smallest n for which 2^n is at least the number of players. 64 gives 6,
    // while 65 already needs a seventh round. One player, none or a negative number gives 0, so a
    // damaged setting can't lead to a negative or endless count.
    const std::pair<int, int> rounds[] = {{64, 6}, {100, 7}, {65, 7}, {2, 1}, {3, 2}, {1, 0}, {0, 0}, {-4, 0}};
    for (auto [players, expected] : rounds)
        EXPECT_EQ(TKQZRContestDftRuleObj::knockoutRounds(players), expected) << players;
    // Commas stand between groups of three digits counted from the right, so 999 has none and 1000
    // has the first. A minus sign stays in front and does not count as a digit.
    EXPECT_EQ(TKQZRContestDftRuleObj::moneyText(0), "0");
    EXPECT_EQ(TKQZRContestDftRuleObj::moneyText(999), "999");
    EXPECT_EQ(TKQZRContestDftRuleObj::moneyText(1000), "1,000");
    EXPECT_EQ(TKQZRContestDftRuleObj::moneyText(-1234567), "-1,234,567");
}

TEST(RuleDefaults, EmptyFolderReadsNothingButDerivesTexts)
{
    // The braces matter: with round brackets, r(QString()) would declare a function and create no
    // object.
    const TKQZRContestDftRuleObj r{QString()};
    // No file is looked up for an empty folder name, yet the derived members must still be filled.
    // Texts and round count thus can't depend on reading having taken place.
    EXPECT_EQ(r.csmrwd_max_sig_str, "2,000,000,000");
    EXPECT_EQ(r.csmus_pdb_maxrnd, 6);
}

TEST(RuleDefaults, GroupGiftNotice)
{
    // A dictionary with the one entry this notice needs. Its three placeholders are numbered, so
    // the test shows which value goes into which place.
    const TKQGOLangDic lang(
        TKQIniFile::fromText("[USGROUP]\nUSGP_MNY_DPMYOTMSGOFMSG=At most %1%, in steps of %2% (%3%).\n"));
    const TKQZRContestDftRuleObj r{QString()};
    // %1% receives the maximum, and both %2% and %3% receive the unit. The ready-made texts with
    // commas are inserted, not the bare integers.
    EXPECT_EQ(r.get_GrpDspMnyToOthUs_ErrNote(lang), "At most 100,000,000, in steps of 1,000,000 (1,000,000).");
}

class TimeSet : public ::testing::Test
{
protected:
    // lang must be declared before tm, because members are initialised in the order of their
    // declaration and tm is built from lang. The entries are short patterns with one placeholder,
    // so an expected text shows both the number and the unit that was chosen.
    TKQGOLangDic lang{TKQIniFile::fromText("[GAME]\nGAME_TMHORCAP=%1% h\nGAME_TMMINCAP=%1% min\n"
                                           "GAME_TMSNDCAP=%1% s\nGAME_TMSCTCAP=%1%x\n"
                                           "[ERRORMSG]\nERR_STEPTIMEEXCEDALLTIME=step too long\n")};
    TKQZRCsmCntDftTmSet tm{lang};
};

TEST_F(TimeSet, Texts)
{
    // Total times change their unit along the list: index 6 is still in minutes, index 7 is the
    // first shown in hours.
    EXPECT_EQ(tm.csmtm_all_str[0], "1 min");
    EXPECT_EQ(tm.csmtm_all_str[6], "45 min");
    EXPECT_EQ(tm.csmtm_all_str[7], "1 h");
    EXPECT_EQ(tm.csmtm_all_str[9], "3 h");
    EXPECT_EQ(tm.csmtm_step_str[3], "30 s");
    // The step list moves from seconds to minutes at 60 seconds.
    EXPECT_EQ(tm.csmtm_step_str[4], "1 min");
    EXPECT_EQ(tm.csmtm_step_str[10], "30 min");
    // The same length of 60 seconds stays in seconds here, unlike in the step list above, so the
    // two lists can't share one formatting rule.
    EXPECT_EQ(tm.csmtm_snd_str[4], "60 s");
    EXPECT_EQ(tm.csmtm_sct_str[2], "5x");
}

// One choice of total time, step time and seconds, with the expected verdict. The three numbers
// are positions in the lists of the time set and not times: all = 0 means 1 min and step = 4 means
// 1 min as well.
struct SelCase
{
    int all, step, snd;
    bool ok;
};

// WithParamInterface is used and not TestWithParam, because TimeSet already derives from Test and
// a second Test base would make the class ambiguous.
class TimeSelection : public TimeSet, public ::testing::WithParamInterface<SelCase>
{};

TEST_P(TimeSelection, StepTimeWithinTotalAndAboveSeconds)
{
    const SelCase c = GetParam();
    // The message and the two results start with values the check would not produce by itself, so
    // it is visible afterwards whether they were written or left alone.
    QString msg = "x";
    int rstp = 9, rsnd = 9;
    EXPECT_EQ(tm.Is_TmSelOk(c.all, c.step, c.snd, msg, rstp, rsnd), c.ok);
    if (c.ok) {
        // An accepted choice empties the message and leaves the step result at its 9.
        EXPECT_TRUE(msg.isEmpty());
        EXPECT_EQ(rstp, 9);
    } else {
        // A refused choice fills in the message and sets both results to 0, which gives the caller
        // a first entry to fall back to.
        EXPECT_EQ(msg, "step too long");
        EXPECT_EQ(rstp, 0);
        EXPECT_EQ(rsnd, 0);
    }
}

// The first two cases mark the limit: with a total of 1 min a step of 1 min is allowed, the next
// longer one is not. The third fails although its step of index 0 fits the total, because the
// seconds are at index 1. An index of -1 must be refused and not used to read a list, and 11 and 5
// lie beyond the highest positions read in the Texts test.
INSTANTIATE_TEST_SUITE_P(Choices, TimeSelection,
                         ::testing::Values(SelCase{0, 4, 0, true}, SelCase{0, 5, 0, false}, SelCase{3, 0, 1, false},
                                           SelCase{9, 10, 4, true}, SelCase{3, 6, 1, true}, SelCase{-1, 0, 0, false},
                                           SelCase{0, 11, 0, false}, SelCase{0, 0, 5, false}));

TEST(TimeDefaults, Selections)
{
    // -1 is no valid index, so a selection the first call left unset would show.
    int a = -1, b = -1, c = -1;
    TKQZRCsmCntDftTmSet::set_DftTmSel_GO(a, b, c);
    // The results are list positions: step 3 is "30 s" for Go, while the 6 for the other two games
    // picks a longer step. Comparing tuples reports the three values together.
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(3, 3, 1));
    TKQZRCsmCntDftTmSet::set_DftTmSel_CC(a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(3, 6, 1));
    TKQZRCsmCntDftTmSet::set_DftTmSel_IC(a, b, c);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(3, 6, 1));
}

} // namespace
