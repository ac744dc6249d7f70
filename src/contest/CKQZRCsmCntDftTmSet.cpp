/*
 * Turns the fixed time tables into display texts once, at construction, and judges a selection of
 * table indices against the tables' values. The default setters need no object and hand out
 * indices, not minutes or seconds.
 */
#include "contest/CKQZRCsmCntDftTmSet.h"

#include "resources/CKQGOLangDic.h"

namespace {
QString fill(QString templ, int value)
{
    return templ.replace(QStringLiteral("%1%"), QString::number(value), Qt::CaseInsensitive);
}
} // namespace

TKQZRCsmCntDftTmSet::TKQZRCsmCntDftTmSet(const TKQGOLangDic& lang) : m_stepError(lang.ERR_STEPTIMEEXCEDALLTIME)
{
    for (int i = 0; i < AllCount; ++i) {
        const int m = AllMinutes[i];
        csmtm_all_str[i] = m < 1    ? QStringLiteral("0")
                           : m < 60 ? fill(lang.GAME_TMMINCAP, m)
                                    : fill(lang.GAME_TMHORCAP, m / 60);
    }
    for (int i = 0; i < StepCount; ++i) {
        const int s = StepSeconds[i];
        // A step of 60 seconds or more is shown in minutes (180 gives 3), while the seconds table
        // below stays in seconds even at 60.
        csmtm_step_str[i] = s < 60 ? fill(lang.GAME_TMSNDCAP, s) : fill(lang.GAME_TMMINCAP, s / 60);
    }
    for (int i = 0; i < SndCount; ++i)
        csmtm_snd_str[i] = fill(lang.GAME_TMSNDCAP, SndSeconds[i]);
    for (int i = 0; i < SctCount; ++i)
        csmtm_sct_str[i] = fill(lang.GAME_TMSCTCAP, SctCounts[i]);
}

bool TKQZRCsmCntDftTmSet::Is_TmSelOk(int allsel, int stpsel, int sndsel, QString& showstr, int& rstp, int& rsnd) const
{
    showstr = m_stepError;
    const bool inRange =
        allsel >= 0 && allsel < AllCount && stpsel >= 0 && stpsel < StepCount && sndsel >= 0 && sndsel < SndCount;
    // The range test must come first, because it keeps a bad index from reaching the tables. With
    // 1 minute in total, a step of 60 seconds passes and 120 is refused. On success rstp and rsnd
    // keep their values.
    if (!inRange || StepSeconds[stpsel] > AllMinutes[allsel] * 60 || StepSeconds[stpsel] < SndSeconds[sndsel]) {
        rstp = 0;
        rsnd = 0;
        return false;
    }
    showstr.clear();
    return true;
}

void TKQZRCsmCntDftTmSet::set_DftTmSel_GO(int& alltm, int& sndtm, int& sctse)
{
    alltm = 3;
    sndtm = 3;
    sctse = 1;
}

void TKQZRCsmCntDftTmSet::set_DftTmSel_CC(int& alltm, int& stptm, int& sndtm)
{
    alltm = 3;
    stptm = 6;
    sndtm = 1;
}

void TKQZRCsmCntDftTmSet::set_DftTmSel_IC(int& alltm, int& stptm, int& sndtm)
{
    set_DftTmSel_CC(alltm, stptm, sndtm);
}
