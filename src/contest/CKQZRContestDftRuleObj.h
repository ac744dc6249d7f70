#pragma once
// The service's numeric rules with their built-in defaults, which "cntrule.ini" may
// override: money limits and fees, registration limits, score bands, lottery prices,
// heartbeat intervals, voice buffers and default time rules.
#include <QString>

class TKQGOLangDic;
class TKQIniFile;

class TKQZRContestDftRuleObj
{
public:
    // Sets every default, then reads filepath + "cntrule.ini" (when filepath is not
    // empty) and deletes the file. A missing key or a value that does not convert
    // keeps its default. The money texts and the knockout round count are derived
    // in every case.
    explicit TKQZRContestDftRuleObj(const QString& filepath);
    // The same from the rule text in memory (as the start-up pack holds it).
    explicit TKQZRContestDftRuleObj(const TKQIniFile& ini);

    // Notice for a refused gift of group money to another user: "%1%" the maximum,
    // "%2%" and "%3%" the unit.
    QString get_GrpDspMnyToOthUs_ErrNote(const TKQGOLangDic& lang) const;

    // Money text with thousands separators: 10000000 -> "10,000,000".
    static QString moneyText(qint64 value);
    // Knockout rounds for n players: halve (rounding up) until 1; 64 -> 6, <= 1 -> 0.
    static qint32 knockoutRounds(qint32 players);

    // Voice: wave buffers kept, codec frames per buffer / datagram (x 320 bytes).
    qint32 SDBFCT_ILBC = 3;
    qint32 SDBFUT_ILBC = 20;
    bool pmt_boc_sstdy = false;       // audience rooms follow the commentator's board operations
    qint32 pmt_lotct = 4;             // most lottery kinds one user may buy
    qint32 pmt_etipt = 15;            // countdown before entering the random reward room
    qint32 pmt_lotft = 2000;          // number shown in the lottery notice
    qint32 pmt_ftmrwd = 3660000;      // online-time reward interval, ms
    qint32 pmt_lotprc = 100;          // price of one lottery purchase
    qint32 pmt_boxprc = 1000;         // price of opening one reward box
    qint32 pmt_nmsdht = 120000;       // heartbeat interval, ms
    qint32 pmt_nmrcht = 480000;       // disconnect watch, ms
    qint32 pmt_vtgpmnymin = 10000000; // user -> group money: minimum and unit
    qint32 pmt_vtgpmnyunt = 1000000;
    QString pmt_vtgpmnymin_str, pmt_vtgpmnyunt_str;
    qint32 pmt_gpdpmnyothus_max = 100000000; // group -> other user: maximum and unit
    qint32 pmt_gpdpmnyothus_unit = 1000000;
    QString pmt_gpdpmnyothus_max_str, pmt_gpdpmnyothus_unit_str;
    qint32 pmt_gmgo_passct = 3;   // passes allowed in one Go game
    qint32 pmt_csmct_maxct = 3;   // custom contests one user may run at once
    qint32 pmt_gpmail_freect = 3; // group mail: free recipients, fee per recipient above
    qint32 pmt_gpmail_csmfee = 1000;
    QString pmt_gpmail_csmfee_str;
    qint32 cmt_plgstg_min = 3; // staged custom contests: stages and fewest registrants
    qint32 cmt_plgstg_max = 99;
    qint32 cmt_plg_minusr = 8;
    double mnyfe_ustous = 0.1; // fee shares: user->user, user->group, group->user
    double mnyfe_ustogp = 0.05;
    double mnyfe_gptous = 0.05;
    double csmapp_fee = 0.2;            // share of a custom contest's pool the service keeps
    qint32 csmrwd_max_sig = 2000000000; // custom contests: largest single reward
    qint32 csmrwd_min_fq = 10000;       // smallest first rewards per contest type
    qint32 csmrwd_min_pdb_1 = 10000;
    qint32 csmrwd_min_pdb_2 = 5000;
    qint32 csmrwd_min_gdb = 1000;
    qint32 csmrwd_min_pcg = 1000;
    qint32 csmrwd_min_prt = 10000;
    qint32 csmrgs_min_fee = 100; // smallest registration fee other than 0, its unit
    qint32 csmrgs_unt_fee = 100;
    qint32 csmrwd_min_unt = 1000;                                            // rewards are multiples of this
    qint32 csmcrt_min = 100000, csmcrt_unt = 10000, csmcrt_max = 2000000000; // organiser's money
    qint32 csmijt_min = 10000, csmijt_unt = 10000, csmijt_max = 2000000000;  // injected money
    QString csmrwd_max_sig_str, csmrwd_min_fq_str, csmrwd_min_pdb_1_str, csmrwd_min_pdb_2_str, csmrwd_min_gdb_str,
        csmrwd_min_pcg_str, csmrwd_min_prt_str, csmrgs_min_fee_str, csmrgs_unt_fee_str, csmrwd_min_unt_str,
        csmcrt_min_str, csmcrt_unt_str, csmcrt_max_str, csmijt_min_str, csmijt_unt_str, csmijt_max_str;
    // Registrants per side (or team, or contest): fewest and most.
    qint32 csmus_fq_min = 1, csmus_fq_max = 1;
    qint32 csmus_pdb_min = 4, csmus_pdb_max = 64;
    qint32 csmus_pdb_maxrnd = 0; // knockout rounds of csmus_pdb_max players
    qint32 csmus_gdb_min = 5, csmus_gdb_max = 65;
    qint32 csmus_gpg_min = 3, csmus_gpg_max = 8;
    qint32 csmus_prt_min = 8, csmus_prt_max = 64;
    qint32 csmus_plg_min = 4;
    // Largest allowed difference of the sides' registrant counts.
    qint32 csmus_gap_fq = 0, csmus_gap_pdb = 1, csmus_gap_gdb = 0, csmus_gap_gpg = 0, csmus_gap_prt = 0;
    // Smallest score to register for a personal score contest, per game.
    qint32 psscr_min_go = 3000, psscr_min_cc = 2000, psscr_min_ic = 2000;
    // Upper score limits of the four grade bands.
    qint32 psscr_go_1 = 6, psscr_go_2 = 9, psscr_go_3 = 12, psscr_go_4 = 99;
    // Score ranges [band 1..4][0 lowest, 1 highest]; row 0 unused. Ranges may overlap.
    qint32 pstmtscr_range[5][2] = {{0, 0}, {-99999, 2999}, {3000, 6999}, {7000, 10999}, {11000, 99999}};
    qint32 gctscr_range[5][2] = {{0, 0}, {-99999, 2999}, {3000, 6999}, {7000, 50000}, {11000, 99999}};
    // Default time rule per game: total, step, seconds, count.
    qint32 dft_tmall_go = 900, dft_tmstp_go = 900, dft_tmscnd_go = 30, dft_tmscount_go = 3;
    qint32 dft_tmall_cc = 900, dft_tmstp_cc = 300, dft_tmscnd_cc = 30, dft_tmscount_cc = 0;
    qint32 dft_tmall_ic = 900, dft_tmstp_ic = 300, dft_tmscnd_ic = 30, dft_tmscount_ic = 0;
    qint32 adgm_tmall_go = 60, adgm_tmstp_go = 60, adgm_tmscnd_go = 30, adgm_tmscount_go = 1;
    qint32 adgm_tmall_cc = 60, adgm_tmstp_cc = 60, adgm_tmscnd_cc = 30, adgm_tmscount_cc = 0;
    qint32 adgm_tmall_ic = 60, adgm_tmstp_ic = 60, adgm_tmscnd_ic = 30, adgm_tmscount_ic = 0;
    // Entry fees in copper, indexed by level (personal 1..14, group 1..4); index 0 unused.
    qint32 cntfee_psscr_go[15] = {}, cntfee_psscr_cc[15] = {}, cntfee_psscr_ic[15] = {};
    qint32 cntfee_grpscr_go[5] = {}, cntfee_grpscr_cc[5] = {}, cntfee_grpscr_ic[5] = {};
    qint32 cntfee_dbscr_go[15] = {}, cntfee_dbscr_cc[15] = {}, cntfee_dbscr_ic[15] = {};

    static constexpr int PersonalLevels = 14;
    static constexpr int GroupLevels = 4;

private:
    void setDefaults();
    void derive();
    void read(const class TKQIniFile& ini);
};
