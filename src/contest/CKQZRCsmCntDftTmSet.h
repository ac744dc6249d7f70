#pragma once
// The game-time choices offered when a user creates a custom contest, with their
// display texts. Selections are 0-based indices into the value tables.
#include <QString>

class TKQGOLangDic;

class TKQZRCsmCntDftTmSet
{
public:
    // Fills the texts from the hour, minute, second and count templates of lang.
    explicit TKQZRCsmCntDftTmSet(const TKQGOLangDic& lang);

    static constexpr int AllCount = 10, StepCount = 11, SndCount = 5, SctCount = 3;
    static constexpr int AllMinutes[AllCount] = {1, 5, 10, 15, 20, 30, 45, 60, 120, 180};
    static constexpr int StepSeconds[StepCount] = {5, 10, 20, 30, 60, 120, 180, 300, 600, 1200, 1800};
    static constexpr int SndSeconds[SndCount] = {5, 10, 20, 30, 60};
    static constexpr int SctCounts[SctCount] = {1, 3, 5};

    QString csmtm_all_str[AllCount];
    QString csmtm_step_str[StepCount];
    QString csmtm_snd_str[SndCount];
    QString csmtm_sct_str[SctCount];

    // Chess contests: the step time must not exceed the total time nor fall below the
    // seconds. Otherwise false, showstr the notice, rstp and rsnd reset to 0. An index
    // outside its table is refused the same way.
    bool Is_TmSelOk(int allsel, int stpsel, int sndsel, QString& showstr, int& rstp, int& rsnd) const;
    // Default selections: Go 15 minutes, 30 seconds, 3 times; chess 15 minutes,
    // step 180 seconds, 10 seconds.
    static void set_DftTmSel_GO(int& alltm, int& sndtm, int& sctse);
    static void set_DftTmSel_CC(int& alltm, int& stptm, int& sndtm);
    static void set_DftTmSel_IC(int& alltm, int& stptm, int& sndtm);

private:
    QString m_stepError;
};
