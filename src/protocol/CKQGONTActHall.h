// What the hall's actions share with the dispatcher's reading of runs of messages.
#pragma once

#include "core/CKQGoUserInfo.h"

#include <memory>
#include <vector>

class TKQTrsReceivers;

// A full user list of kind ustype (1 online, 2 blocked, 3 friends) to its receivers:
// the first user of the online list is the current user. The records go into the list
// the receivers are given (a second of an id is dropped).
void KQ_RecvUserList(const TKQTrsReceivers& r, qint32 ustype, std::vector<std::unique_ptr<TKQGoUserInfo>>& users);
// The same with the records already in their list; first: the list's first user as it
// came (none for an empty list).
void KQ_RecvUserListTaken(const TKQTrsReceivers& r, qint32 ustype, const TKQGoUserInfo* first,
                          TKQGoUserListManager& list);
