/*
 * Instantiates the contest link template for both chess games, where the dialogs its header only
 * forward-declares are included.
 */
#include "shell/links/CKQChessContestLinks.h"

#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinkOfImpl.h"

// Pairs with the header's extern template declaration, which leaves including units to link
// against this instantiation.
template class TKQChessContestLinkOf<KQCChsContestLinkGame>;
template class TKQChessContestLinkOf<KQIChsContestLinkGame>;
