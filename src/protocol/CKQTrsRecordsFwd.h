// The records that the mail, group and contest actions pass to their receivers.
#pragma once

struct TKQUsMailInfo;
struct KQZRSysMail_Info;
struct KQUsGrp_GrpInfo;
struct KQUsGrp_AppOrVteInfo;
struct KQUsGrp_GUnit;
struct KQUsGrp_GUser;
struct TKQZRGroupRcMnyObj;
struct TKQZRGroupWinCntObj;
struct TKQZRGroupBetObj;
struct TKQZRGroupCstmObj;
struct TKQZRGroupDspMnyObj;
struct TKQGrpBchCntClrInfo;
struct TKQGrpCntHisInfo;
