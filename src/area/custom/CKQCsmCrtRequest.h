#pragma once
// The creation request of the two-side wizards (types 11 to 13) from their entries and
// reward table, as the contest bean sends it. Nothing when an amount does not fit the
// wire's 32-bit fields.
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCsmCrtRules.h"

#include <optional>

namespace KQCsmCrtRequest {
std::optional<TKQGnrlContestBean::TCreation> build(const TKQZRCsmCrtRules& rules, const TKQZRCsmCrtEntries& e,
                                                   const TKQZRCsmCntRwdMng& rwd, QString& msg);
}
