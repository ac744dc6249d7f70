// The records that the mail, group and contest actions pass to their receivers.
#pragma once

struct TKQUsMailInfo;
struct KQZRSysMail_Info;
