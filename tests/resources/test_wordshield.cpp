/*
 * Checks the filter that refuses texts holding a banned word, both on lists given as text and on a
 * list file in a folder. A table of texts runs against one small list and fixes which characters
 * are dropped before the search and which stay. The other tests cover loading: the file is removed
 * once read, a missing file bans nothing, and the shipped list must refuse its own words.
 */
#include "resources/CKQWordShield.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"

namespace {

struct ShieldCase
{
    const char* text;
    bool refused;
};

class WordShieldTable : public ::testing::TestWithParam<ShieldCase>
{
protected:
    // Banned: "abc", an empty entry (key 2 missing), "a b" (can never match), "Ünï".
    TKQWordShield shield{TKQIniFile::fromText(
        QString::fromUtf8("[KQWDSHD]\nWDSHDCOUNT=4\nWDSHD1=abc\nWDSHD3=a b\nWDSHD4=\xC3\x9Cn\xC3\xAF\n"))};
};

TEST_P(WordShieldTable, RefusesTextsHoldingABannedWord)
{
    EXPECT_EQ(shield.Is_InWordShield(QString::fromUtf8(GetParam().text)), GetParam().refused) << GetParam().text;
}

// Spaces and the signs - _ * ~ . are dropped and case is ignored, so "A-B_C" is searched as "abc"
// and refused, while "ab d c" becomes "abdc" and passes.
INSTANTIATE_TEST_SUITE_P(Texts, WordShieldTable,
                         ::testing::Values(ShieldCase{"a b c", true}, ShieldCase{"A-B_C", true},
                                           ShieldCase{"x*a~b.c", true}, ShieldCase{"ABC", true},
                                           ShieldCase{"say abcd please", true}, ShieldCase{"ab d c", false},
                                           ShieldCase{"     ", false}, ShieldCase{"", false},
                                           ShieldCase{"-----", false}, ShieldCase{"a\tbc", false}, // tabs stay
                                           ShieldCase{"a\xE3\x80\x80"
                                                      "bc",
                                                      false}, // so do full-width spaces
                                           ShieldCase{"ab", false}, ShieldCase{"xx \xC3\xBCN\xC3\x8F yy", true},
                                           ShieldCase{"hello", false}));

TEST(WordShield, ReadsTheListAndDeletesTheFile)
{
    TKQDicTestFolder dir;
    dir.write("wordshield.ini", "[KQWDSHD]\nWDSHDCOUNT=3\nWDSHD1=one\nWDSHD3=three\n");
    TKQWordShield shield(dir.folder());
    // The missing key 2 keeps an empty place in the list, so entry n stays at index n - 1.
    EXPECT_EQ(shield.wdshd_list, QStringList({"one", "", "three"}));
    EXPECT_FALSE(shield.lang_res);
    EXPECT_FALSE(dir.exists("wordshield.ini"));
}

TEST(WordShield, MissingFileLetsEverythingPass)
{
    TKQDicTestFolder dir;
    TKQWordShield shield(dir.folder());
    EXPECT_TRUE(shield.wdshd_list.isEmpty());
    EXPECT_FALSE(shield.Is_InWordShield("anything"));
}

TEST(WordShield, ShippedListLoads)
{
    TKQWordShield shield(TKQIniFile::fromText(QString::fromUtf8(TKQDicTestFolder::asset("wordshield.ini"))));
    ASSERT_FALSE(shield.wdshd_list.isEmpty());
    // A word passes this check only if it survives the dropping of characters; an empty entry or
    // one with a space inside would fail it.
    for (const QString& w : shield.wdshd_list)
        EXPECT_TRUE(shield.Is_InWordShield(w)) << w.toStdString();
    EXPECT_FALSE(shield.Is_InWordShield("Good game, thank you!"));
}

} // namespace
