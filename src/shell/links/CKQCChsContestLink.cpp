/*
 * Instantiates the shared contest link once for Chinese chess, matching the header's extern
 * template.
 */
#include "shell/links/CKQCChsContestLink.h"

#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinkOfImpl.h"

template class TKQChessContestLinkOf<KQCChsContestLinkGame>;
