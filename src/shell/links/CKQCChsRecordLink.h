#pragma once
// The main window's Chinese-chess record replies over the record link both chess games
// share (CKQChessReviewLink.h): one user's stored records page by page in USCCHS_QPDLG,
// the record chosen there in a study window of its own, the review room and the server
// record lists, the recorded-lesson lists.
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessRecordLinkOps.h"
#include "shell/links/CKQChessReviewLink.h"

class TKQCChsRecordLink : public TKQCChsRecordsReceiver, public TKQChessRecordLink<KQCChsReviewGame>
{
public:
    using TKQChessRecordLink::TKQChessRecordLink;

    // ---- TKQCChsRecordsReceiver ----
    KQ_CHESS_RECORD_LINK_RECEIVERS(C)
};
