// A Chinese-chess record that is no record of a game is refused with its reason.
#include "CKQRecordRefusals.h"
#include "cchess/CKQCCQiPu.h"

namespace {

TEST(CCRecordRefusals, TextsAreRefusedWithTheirReason)
{
    kqrefusal::expect_TextsRefused<TKQCCQiPu>("1", "2");
}

TEST(CCRecordRefusals, TheLongestGameIsRead)
{
    kqrefusal::expect_LongestGameRead<TKQCCQiPu>("1");
}

TEST(CCRecordRefusals, FilesAreRefusedWithTheirReason)
{
    kqrefusal::expect_FilesRefused<TKQCCQiPu>("1");
}

} // namespace
