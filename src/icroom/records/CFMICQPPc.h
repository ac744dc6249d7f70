#pragma once
// The chess record review room (local room -302): the chess review room with the
// record-study board manager and the chess server record list of its own.
#include "icroom/records/CDlgIChsSvQPList.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

#include <functional>

struct KQICReviewRoomTraits
{
    using Mng = TKQICQPStudyMng;
    using List = TDlgIChsSvQPList;
    static TKQChessReviewRoom::Game game(const TKQGOLangDic& lang);
};

class TFMICQPPc : public TKQChessReviewRoomOf<KQICReviewRoomTraits>
{
    Q_OBJECT
public:
    TFMICQPPc(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);

protected:
    // The menu button saves the shown record (the user picks the form and the file).
    void do_Menu() override;
    // The study and save buttons follow whether the last load succeeded.
    void after_LoadAttempt(bool ok, bool fromServer) override;

public:
    // Saving the record; none: the record's own dialog (tests replace it).
    std::function<bool(TKQICQiPu& record)> saveRecord;
    bool is_BeLoadQP = false;
};
