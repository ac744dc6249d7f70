// A receiver of the Go game, hall and room families that writes every call as one
// line of text ("name(arg,arg,...)", values as in KQValueText.h), and keeps the frames sent.
#pragma once

#include "KQTrsRecorder.h"
#include "KQValueText.h"

#include <QStringList>
#include <stdexcept>

// The login family's recorder, extended by the Go bean and the operations of these families.
class KQGoRecorder : public TKQTrsRecorder,
                     public TKQGnrlBroadcastReceiver,
                     public TKQGnrlGoGameReceiver,
                     public TKQGnrlHallReceiver,
                     public TKQGnrlLessonReceiver,
                     public TKQGnrlManagerReceiver,
                     public TKQGnrlUserInfoReceiver,
                     public TKQGoBroadcastReceiver,
                     public TKQGoDisconnectReceiver,
                     public TKQGoRelayedRecordsReceiver,
                     public TKQGoReviewReceiver,
                     public TKQGoRoomRecordsReceiver,
                     public TKQGoVirtualGameReceiver,
                     public TKQGoWatchReceiver,
                     public TKQMainDisconnectReceiver,
                     public TKQMainGoCountReceiver,
                     public TKQMainGoGameReceiver,
                     public TKQMainGoPlayReceiver,
                     public TKQMainGoReviewReceiver,
                     public TKQMainGoWatchReceiver,
                     public TKQMainHallReceiver,
                     public TKQMainLessonReceiver,
                     public TKQMainReGameReceiver,
                     public TKQMainRecordsReceiver,
                     public TKQMainShortMsgReceiver,
                     public TKQMainUserInfoReceiver
{
public:
    // The id is assigned in the body because ownUserId is inherited, and a constructor's
    // initializer list can't name a base class's member.
    KQGoRecorder() { ownUserId = QStringLiteral("u1"); }
    // Passing this with its full type lets set see every receiver base listed above, along with
    // what TKQTrsRecorder brings.
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    // Each list macro applies KQ_REC_OP to the operations of one family, so a family added here
    // needs both its base class above and its list line below.
    KQ_GNRL_BROADCAST_LIST(KQ_REC_OP)
    KQ_GNRL_GOGAME_LIST(KQ_REC_OP)
    KQ_GNRL_HALL_LIST(KQ_REC_OP)
    void dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override
    {
        // Written by hand because this operation takes a vector of owning pointers. The users are
        // only read, so they stay with the caller, and each pointer must be non-null since it is
        // dereferenced.
        QStringList t;
        for (const auto& u : users)
            t.append(kqText(*u));
        // The braces keep the whole batch as one argument: users with texts A and B give
        // "dRec_Grl_UsersLgInOrUpd({A;B})", and an empty batch still leaves a line, ending in
        // "({})". With a single arg call, a percent sign inside a user's text is not substituted
        // again.
        calls.append(QStringLiteral("dRec_Grl_UsersLgInOrUpd({%1})").arg(t.join(u';')));
    }
    // From here the lists keep the order of the base classes, which makes a missing family easy to
    // spot.
    KQ_GNRL_LESSON_LIST(KQ_REC_OP)
    KQ_GNRL_MANAGER_LIST(KQ_REC_OP)
    KQ_GNRL_USERINFO_LIST(KQ_REC_OP)
    KQ_GO_BROADCAST_LIST(KQ_REC_OP)
    KQ_GO_DISCONNECT_LIST(KQ_REC_OP)
    KQ_GO_RELAYEDRECORDS_LIST(KQ_REC_OP)
    KQ_GO_REVIEW_LIST(KQ_REC_OP)
    KQ_GO_ROOMRECORDS_LIST(KQ_REC_OP)
    KQ_GO_VIRTUALGAME_LIST(KQ_REC_OP)
    KQ_GO_WATCH_LIST(KQ_REC_OP)
    KQ_MAIN_DISCONNECT_LIST(KQ_REC_OP)
    KQ_MAIN_GOCOUNT_LIST(KQ_REC_OP)
    KQ_MAIN_GOGAME_LIST(KQ_REC_OP)
    KQ_MAIN_GOPLAY_LIST(KQ_REC_OP)
    KQ_MAIN_GOREVIEW_LIST(KQ_REC_OP)
    KQ_MAIN_GOWATCH_LIST(KQ_REC_OP)
    KQ_MAIN_HALL_LIST(KQ_REC_OP)
    KQ_MAIN_LESSON_LIST(KQ_REC_OP)
    KQ_MAIN_REGAME_LIST(KQ_REC_OP)
    KQ_MAIN_RECORDS_LIST(KQ_REC_OP)
    KQ_MAIN_SHORTMSG_LIST(KQ_REC_OP)
    KQ_MAIN_USERINFO_LIST(KQ_REC_OP)
};
