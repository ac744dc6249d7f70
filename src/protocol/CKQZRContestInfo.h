#pragma once
// The contest records live with the contest model.
#include "contest/CKQZRContestInfo.h"
