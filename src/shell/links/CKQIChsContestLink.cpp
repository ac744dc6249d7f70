/*
 * Instantiates the shared contest link for chess, matching the extern template declaration in the
 * header.
 */
#include "shell/links/CKQIChsContestLink.h"

#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinkOfImpl.h"

template class TKQChessContestLinkOf<KQIChsContestLinkGame>;
