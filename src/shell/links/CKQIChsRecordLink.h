#pragma once
// The main window's chess record replies over the record link both chess games
// share (CKQChessReviewLink.h): one user's stored records page by page in USICHS_QPDLG,
// the record chosen there in a study window of its own, the review room and the server
// record lists, the recorded-lesson lists.
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CDlgIChsUsQPList.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQChessRecordLinkOps.h"
#include "shell/links/CKQChessReviewLink.h"

class TKQIChsRecordLink : public TKQIChsRecordsReceiver, public TKQChessRecordLink<KQIChsReviewGame>
{
public:
    using TKQChessRecordLink::TKQChessRecordLink;

    // ---- TKQIChsRecordsReceiver ----
    KQ_CHESS_RECORD_LINK_RECEIVERS(I)
};
