#include "area/CKQZRScoreButtons.h"

#include "contest/CKQZRCntSelfInfo.h"
#include "contest/CKQZRContestOBJ.h"

TKQZRScoreButtons::TClick TKQZRScoreButtons::click(qint32 state, qint32 score, qint32 minimum)
{
    switch (state) {
    case 0:
        return score < minimum ? ckLowScore : ckRegister;
    case 1:
        return ckCancel;
    default:
        return ckNothing;
    }
}

TKQZRScoreButtons::TMark TKQZRScoreButtons::mark(qint32 opemark, qint32 state)
{
    switch (opemark) {
    case 1:
        return {true, true, 10000, state != 0, false};
    case 2:
        return {true, true, 5000, true, false};
    case 3:
    case 4:
        return {true, false, 0, false, true};
    case 5:
        return {true, true, 5000, true, false};
    default:
        return {};
    }
}

QString TKQZRScoreButtons::caption(qint32 chstype, bool inContest)
{
    static const char* const join[] = {"ZRCNT_USAPPCT_PS_GO", "ZRCNT_USAPPCT_PS_CC", "ZRCNT_USAPPCT_PS_IC"};
    static const char* const leave[] = {"ZRCNT_USCANCELCT_GO", "ZRCNT_USCANCELCT_CC", "ZRCNT_USCANCELCT_IC"};
    if (chstype < 0 || chstype > 2)
        return {};
    return kqCntText(inContest ? leave[chstype] : join[chstype]);
}

QString TKQZRScoreButtons::chessName(qint32 chstype)
{
    static const char* const names[] = {"CAP_CPGO", "CAP_CPCCHS", "CAP_CPICHS"};
    return chstype >= 0 && chstype <= 2 ? kqCntText(names[chstype]) : QString();
}

qint32* TKQZRScoreButtons::stateOf(TKQZRCntSelfInfo& self, qint32 chstype)
{
    switch (chstype) {
    case 0:
        return &self.scrcnt_sts_go;
    case 1:
        return &self.scrcnt_sts_cc;
    case 2:
        return &self.scrcnt_sts_ic;
    default:
        return nullptr;
    }
}
