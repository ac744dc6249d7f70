#pragma once
// The texts of a contest game that depend on its contest: the contest description
// (worked out once and kept in the game), the texts for the contest and room lists,
// and the stand-off note of its rules (kept until the game is updated).
#include "contest/CKQZRCntGmMng.h"

// Makes sure of the game's description from its contest (when the store holds it).
void ini_GmShowInfo(TKQZRGameInfo& g, const TKQZRCntGmMng& mng);
QString get_GmCntInfo(TKQZRGameInfo& g, const TKQZRCntGmMng& mng);
QString get_GmCntInfo_FRmList(TKQZRGameInfo& g, const TKQZRCntGmMng& mng);
// The stand-off note: isadgm the note of an added game; otherwise the contest's rule.
QString get_GmStdOff_OpeShowStr(TKQZRGameInfo& g, const TKQZRCntGmMng& mng, bool isadgm);
