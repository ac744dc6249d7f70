// A chess record that is no record of a game is refused with its reason.
#include "../cchess/CKQRecordRefusals.h"
#include "chess/CKQICQiPu.h"

namespace {

TEST(ICRecordRefusals, TextsAreRefusedWithTheirReason) {
  kqrefusal::expect_TextsRefused<TKQICQiPu>("2", "1");
}

TEST(ICRecordRefusals, TheLongestGameIsRead) { kqrefusal::expect_LongestGameRead<TKQICQiPu>("2"); }

TEST(ICRecordRefusals, FilesAreRefusedWithTheirReason) {
  kqrefusal::expect_FilesRefused<TKQICQiPu>("2");
}

}  // namespace
