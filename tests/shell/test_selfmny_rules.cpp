// The own-money dialog's checks: transfer and conversion amounts and the refused
// donation's text.
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQSelfMnyRules.h"

#include <gtest/gtest.h>

namespace {
// Short texts of its own let the cases spell out expected answers literally. The static object is
// parsed once and keeps the returned reference valid.
const TKQGOLangDic& testLang()
{
    static const TKQGOLangDic lang{TKQIniFile::fromText(QStringLiteral(R"([MNY]
MNY_ERRMNGOPEPMT=managers may not
MNY_SENDREQERR=bad request
MNY_MNYINPUTERROR=not a number
MNY_MNYSENDCPMSTUT=hundreds only
MNY_TRSREQERR=bad conversion
[ERRORMSG]
ERR_ZRADM_NOTAPPGM=not to a manager
[USGROUP]
USGP_SDMNY_OVFWSF=not enough copper
USGP_MNY_OPEFAIL=failed
USGP_SDMNY_GPNOEXT=no such group
)"))};
    return lang;
}
} // namespace

TEST(SelfMnyRules, Transfer)
{
    TKQGoUserInfo self;
    self.omny_copp = 200000; // half: 100000
    const struct
    {
        const char* name;
        QString receiver, typed;
        bool receiverIsManager;
        QString error;
        // Compared just for accepted cases; the zeros in the refused rows are fillers.
        qint64 amount;
    } cases[] = {
        {"exactly half in hundreds", "bob", "100,000", false, "", 100000},
        {"one more than half", "bob", "100001", false, "bad request", 0},
        {"not in hundreds", "bob", "1,050", false, "hundreds only", 0},
        {"no receiver", "", "100", false, "bad request", 0},
        {"no amount", "bob", "", false, "bad request", 0},
        {"to a manager", "boss", "100", true, "not to a manager", 0},
        {"not a number", "bob", "1x0", false, "not a number", 0},
        {"zero", "bob", "0", false, "bad request", 0},
    };
    // 100001 breaks both the limit of one half and the rule of hundreds; the expected "bad
    // request" fixes that the limit is checked first. 1,050 is below the limit and fails because
    // 50 is left over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qint64 amount = 0;
        EXPECT_EQ(TKQSelfMnyRules::checkTransfer(testLang(), self, c.receiver, c.receiverIsManager, c.typed, amount),
                  c.error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(amount, c.amount);
        }
    }
    // The same receiver and amount would pass for a player, so the refusal comes from the user's
    // type alone.
    self.user_typestr = "0000100000";
    qint64 amount = 0;
    EXPECT_EQ(TKQSelfMnyRules::checkTransfer(testLang(), self, "bob", false, "100", amount), "managers may not");
}

TEST(SelfMnyRules, ConversionAndDonationFailure)
{
    TKQGoUserInfo self;
    self.omny_gold = 1000000;
    qint64 amount = 0;
    // An empty string means accepted. The whole holding may be converted; one more, below, may
    // not.
    EXPECT_EQ(TKQSelfMnyRules::checkConversion(testLang(), self, "1,000,000", amount), "");
    EXPECT_EQ(amount, 1000000);
    EXPECT_EQ(TKQSelfMnyRules::checkConversion(testLang(), self, "1,000,001", amount), "bad conversion");
    // A negative amount does parse as a number, so it is refused as a bad conversion and not as
    // bad input.
    EXPECT_EQ(TKQSelfMnyRules::checkConversion(testLang(), self, "-5", amount), "bad conversion");
    EXPECT_EQ(TKQSelfMnyRules::checkConversion(testLang(), self, "abc", amount), "not a number");

    EXPECT_EQ(TKQSelfMnyRules::donationFailText(testLang(), 13011), "not enough copper");
    EXPECT_EQ(TKQSelfMnyRules::donationFailText(testLang(), 13012), "no such group");
    // Codes without a text of their own, 0 included, give the general failure.
    EXPECT_EQ(TKQSelfMnyRules::donationFailText(testLang(), 13003), "failed");
    EXPECT_EQ(TKQSelfMnyRules::donationFailText(testLang(), 0), "failed");
}
