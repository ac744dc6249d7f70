/*
 * Builds the set of numeric rules in three steps that must keep their order: setDefaults fills the
 * fee tables, read overlays the values of an ini source, and derive computes the texts and the
 * round count from the final numbers. Both constructors follow this path and differ only in where
 * the ini data comes from. Most keys are driven by tables that pair a section and key with a
 * member pointer, while score ranges and fees are read in loops that build the key names. Each
 * read passes a fallback value, so an incomplete file still leaves usable rules.
 */
#include "contest/CKQZRContestDftRuleObj.h"

#include "core/CKQGoUtils.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

using Rule = TKQZRContestDftRuleObj;

// One row of the integer table. The member pointer lets a single loop in read fill many fields;
// its type admits only qint32 fields, so fractions and the bool are handled elsewhere.
struct IntKey
{
    const char* section;
    const char* key;
    qint32 Rule::*member;
};

// Integer keys in reading order, each filling the field of its name.
#define KQ_RULE(sect, name)                                                                                            \
    {                                                                                                                  \
        sect, #name, &Rule::name                                                                                       \
    }
// KQ_RULE makes the key text and the member pointer from the same name, so the two cannot drift
// apart. Renaming a field therefore also renames its key in the ini file, and existing files would
// no longer set it.
const IntKey kIntKeys[] = {
    KQ_RULE("SOUND", SDBFCT_ILBC),
    KQ_RULE("SOUND", SDBFUT_ILBC),
    KQ_RULE("NMPMT", pmt_lotct),
    KQ_RULE("NMPMT", pmt_etipt),
    KQ_RULE("NMPMT", pmt_lotft),
    KQ_RULE("NMPMT", pmt_ftmrwd),
    KQ_RULE("NMPMT", pmt_lotprc),
    KQ_RULE("NMPMT", pmt_boxprc),
    KQ_RULE("NMPMT", pmt_nmsdht),
    KQ_RULE("NMPMT", pmt_nmrcht),
    KQ_RULE("NMPMT", pmt_vtgpmnymin),
    KQ_RULE("NMPMT", pmt_vtgpmnyunt),
    KQ_RULE("NMPMT", pmt_gpdpmnyothus_max),
    KQ_RULE("NMPMT", pmt_gpdpmnyothus_unit),
    KQ_RULE("NMPMT", pmt_gmgo_passct),
    KQ_RULE("NMPMT", pmt_csmct_maxct),
    KQ_RULE("NMPMT", pmt_gpmail_freect),
    KQ_RULE("NMPMT", pmt_gpmail_csmfee),
    KQ_RULE("CSMCT", cmt_plgstg_min),
    KQ_RULE("CSMCT", cmt_plgstg_max),
    KQ_RULE("CSMCT", cmt_plg_minusr),
    KQ_RULE("CSMCTFEE", csmrwd_max_sig),
    KQ_RULE("CSMCTFEE", csmrwd_min_fq),
    KQ_RULE("CSMCTFEE", csmrwd_min_pdb_1),
    KQ_RULE("CSMCTFEE", csmrwd_min_pdb_2),
    KQ_RULE("CSMCTFEE", csmrwd_min_gdb),
    KQ_RULE("CSMCTFEE", csmrwd_min_pcg),
    KQ_RULE("CSMCTFEE", csmrwd_min_prt),
    KQ_RULE("CSMCTFEE", csmrgs_min_fee),
    KQ_RULE("CSMCTFEE", csmrgs_unt_fee),
    KQ_RULE("CSMCTFEE", csmrwd_min_unt),
    KQ_RULE("CSMCTFEE", csmcrt_min),
    KQ_RULE("CSMCTFEE", csmcrt_unt),
    KQ_RULE("CSMCTFEE", csmcrt_max),
    KQ_RULE("CSMCTFEE", csmijt_min),
    KQ_RULE("CSMCTFEE", csmijt_unt),
    KQ_RULE("CSMCTFEE", csmijt_max),
    KQ_RULE("CSMUSRGS", csmus_fq_min),
    KQ_RULE("CSMUSRGS", csmus_fq_max),
    KQ_RULE("CSMUSRGS", csmus_pdb_min),
    KQ_RULE("CSMUSRGS", csmus_pdb_max),
    KQ_RULE("CSMUSRGS", csmus_gdb_min),
    KQ_RULE("CSMUSRGS", csmus_gdb_max),
    KQ_RULE("CSMUSRGS", csmus_gpg_min),
    KQ_RULE("CSMUSRGS", csmus_gpg_max),
    KQ_RULE("CSMUSRGS", csmus_prt_min),
    KQ_RULE("CSMUSRGS", csmus_prt_max),
    KQ_RULE("CSMUSRGS", csmus_plg_min),
    KQ_RULE("CSMUSRGS", csmus_gap_fq),
    KQ_RULE("CSMUSRGS", csmus_gap_pdb),
    KQ_RULE("CSMUSRGS", csmus_gap_gdb),
    KQ_RULE("CSMUSRGS", csmus_gap_gpg),
    KQ_RULE("CSMUSRGS", csmus_gap_prt),
    KQ_RULE("PSSCR", psscr_min_go),
    KQ_RULE("PSSCR", psscr_min_cc),
    KQ_RULE("PSSCR", psscr_min_ic),
    KQ_RULE("PSLEV", psscr_go_1),
    KQ_RULE("PSLEV", psscr_go_2),
    KQ_RULE("PSLEV", psscr_go_3),
    KQ_RULE("PSLEV", psscr_go_4),
    KQ_RULE("DFT", dft_tmall_go),
    KQ_RULE("DFT", dft_tmstp_go),
    KQ_RULE("DFT", dft_tmscnd_go),
    KQ_RULE("DFT", dft_tmscount_go),
    KQ_RULE("DFT", dft_tmall_cc),
    KQ_RULE("DFT", dft_tmstp_cc),
    KQ_RULE("DFT", dft_tmscnd_cc),
    KQ_RULE("DFT", dft_tmscount_cc),
    KQ_RULE("DFT", dft_tmall_ic),
    KQ_RULE("DFT", dft_tmstp_ic),
    KQ_RULE("DFT", dft_tmscnd_ic),
    KQ_RULE("DFT", dft_tmscount_ic),
    KQ_RULE("ADGM", adgm_tmall_go),
    KQ_RULE("ADGM", adgm_tmstp_go),
    KQ_RULE("ADGM", adgm_tmscnd_go),
    KQ_RULE("ADGM", adgm_tmscount_go),
    KQ_RULE("ADGM", adgm_tmall_cc),
    KQ_RULE("ADGM", adgm_tmstp_cc),
    KQ_RULE("ADGM", adgm_tmscnd_cc),
    KQ_RULE("ADGM", adgm_tmscount_cc),
    KQ_RULE("ADGM", adgm_tmall_ic),
    KQ_RULE("ADGM", adgm_tmstp_ic),
    KQ_RULE("ADGM", adgm_tmscnd_ic),
    KQ_RULE("ADGM", adgm_tmscount_ic),
};
#undef KQ_RULE

// The counterpart of IntKey for double fields. Here the key text is written out by hand and has to
// be kept equal to the key used in the file.
struct FractionKey
{
    const char* section;
    const char* key;
    double Rule::*member;
};
const FractionKey kFractionKeys[] = {
    {"MNYFEE", "mnyfe_ustous", &Rule::mnyfe_ustous},
    {"MNYFEE", "mnyfe_ustogp", &Rule::mnyfe_ustogp},
    {"MNYFEE", "mnyfe_gptous", &Rule::mnyfe_gptous},
    {"CSMCTFEE", "csmapp_fee", &Rule::csmapp_fee},
};

// A decimal fraction such as 0.05 (always with a dot); otherwise def. "nan", "inf"
// and numbers beyond the range of a double are no fractions.
double readFraction(const TKQIniFile& ini, const QString& section, const QString& key, double def)
{
    bool ok = false;
    const double v = ini.ReadString(section, key, QString()).toDouble(&ok);
    return ok && std::isfinite(v) ? v : def;
}

} // namespace

QString TKQZRContestDftRuleObj::moneyText(qint64 value)
{
    return TKQGoUtils::to_splitMoneyStr(value);
}

qint32 TKQZRContestDftRuleObj::knockoutRounds(qint32 players)
{
    qint32 rounds = 0;
    // Counts in qint64 so that n + 1 cannot overflow for the largest qint32. Rounding up gives an
    // odd player a place in the next round: 5 -> 3 -> 2 -> 1 makes 3 rounds, and 65 players need
    // 7.
    for (qint64 n = players; n > 1; n = (n + 1) / 2)
        ++rounds;
    return rounds;
}

// filepath is a directory. Creating the object has a side effect on disk: the rule file is gone
// afterwards, so a second object made from the same directory gets the defaults unless the file
// has been written anew.
TKQZRContestDftRuleObj::TKQZRContestDftRuleObj(const QString& filepath)
{
    setDefaults();
    if (!filepath.isEmpty()) {
        const QString path = QDir(filepath).filePath(QStringLiteral("cntrule.ini"));
        read(TKQIniFile(path));
        // Comes after the read; the temporary TKQIniFile is already destroyed at this point.
        QFile::remove(path);
    }
    // Stands outside the condition, because the texts and the round count are needed for plain
    // defaults too.
    derive();
}

TKQZRContestDftRuleObj::TKQZRContestDftRuleObj(const TKQIniFile& ini)
{
    setDefaults();
    read(ini);
    derive();
}

void TKQZRContestDftRuleObj::setDefaults()
{
    // Levels 1 to 3 cost 20000, 4 to 7 cost 100000, 8 to 11 cost 400000 and 12 to 14 cost 1500000.
    // The conditions are tested in rising order, so each needs only its upper bound.
    for (int n = 1; n <= PersonalLevels; ++n)
        cntfee_psscr_go[n] = n <= 3 ? 20000 : n <= 7 ? 100000 : n <= 11 ? 400000 : 1500000;
    // The leading 0 fills the unused index, so that a level number can serve directly as the
    // index.
    const qint32 group[GroupLevels + 1] = {0, 400000, 2000000, 8000000, 20000000};
    for (int n = 1; n <= GroupLevels; ++n)
        cntfee_grpscr_go[n] = group[n];
    // The other two games start with the Go fees, which is why the Go table has to be filled
    // before this loop.
    for (int n = 1; n <= PersonalLevels; ++n)
        cntfee_psscr_cc[n] = cntfee_psscr_ic[n] = cntfee_psscr_go[n];
    for (int n = 1; n <= GroupLevels; ++n)
        cntfee_grpscr_cc[n] = cntfee_grpscr_ic[n] = cntfee_grpscr_go[n];
}

// Fields serve as their own fallback: the current value goes in as the default and the result is
// written back. The defaults must therefore be in place before this runs.
void TKQZRContestDftRuleObj::read(const TKQIniFile& ini)
{
    pmt_boc_sstdy = ini.ReadBool(QStringLiteral("NMPMT"), QStringLiteral("pmt_boc_sstdy"), pmt_boc_sstdy);
    for (const IntKey& k : kIntKeys)
        this->*k.member = ini.ReadInteger(QString::fromLatin1(k.section), QString::fromLatin1(k.key), this->*k.member);
    for (const FractionKey& k : kFractionKeys)
        this->*k.member =
            readFraction(ini, QString::fromLatin1(k.section), QString::fromLatin1(k.key), this->*k.member);

    for (int band = 1; band <= 4; ++band)
        for (int edge = 0; edge < 2; ++edge) {
            // The suffix is band, then edge: "_2_0" is the lowest score of band 2, so pstmtscr_2_0
            // falls back to 3000 and pstmtscr_2_1 to 6999.
            const QString suffix = QStringLiteral("_%1_%2").arg(band).arg(edge);
            pstmtscr_range[band][edge] =
                ini.ReadInteger(QStringLiteral("PSTMTSCR"), "pstmtscr" + suffix, pstmtscr_range[band][edge]);
            gctscr_range[band][edge] =
                ini.ReadInteger(QStringLiteral("GPCTSCR"), "gctscr" + suffix, gctscr_range[band][edge]);
        }

    // Fees: the Go keys default to their own value, every other key of a level to the
    // Go fee of that level as just read.
    const QString ps = QStringLiteral("PSSCRFEE"), gp = QStringLiteral("GRPSCRFEE");
    // One row of fees: level n read into out[n], defaulting to def[n].
    auto readFees = [&ini](const QString& section, const char* prefix, qint32* out, const qint32* def, int levels) {
        // Starts at 1, leaving index 0 untouched. out and def may be the same array, since each
        // element is read as the default before it is overwritten.
        for (int n = 1; n <= levels; ++n)
            out[n] = ini.ReadInteger(section, QString::fromLatin1(prefix) + QString::number(n), def[n]);
    };
    // The Go row has to be read before the rows that use it as their default. If the file sets
    // psscrfee_go_5 to 150000 and has no psscrfee_cc_5, level 5 of cc becomes 150000, not the
    // 100000 set by setDefaults.
    readFees(ps, "psscrfee_go_", cntfee_psscr_go, cntfee_psscr_go, PersonalLevels);
    readFees(ps, "psscrfee_cc_", cntfee_psscr_cc, cntfee_psscr_go, PersonalLevels);
    readFees(ps, "psscrfee_ic_", cntfee_psscr_ic, cntfee_psscr_go, PersonalLevels);
    // Group fees follow the same pattern with their own Go row, so a changed personal fee does not
    // affect them.
    readFees(gp, "grpscrfee_go_", cntfee_grpscr_go, cntfee_grpscr_go, GroupLevels);
    readFees(gp, "grpscrfee_cc_", cntfee_grpscr_cc, cntfee_grpscr_go, GroupLevels);
    readFees(gp, "grpscrfee_ic_", cntfee_grpscr_ic, cntfee_grpscr_go, GroupLevels);
    // These rows, the Go one included, fall back to the personal Go fees as read above, not to
    // values of their own.
    readFees(ps, "dbscrfee_go_", cntfee_dbscr_go, cntfee_psscr_go, PersonalLevels);
    readFees(ps, "dbscrfee_cc_", cntfee_dbscr_cc, cntfee_psscr_go, PersonalLevels);
    readFees(ps, "dbscrfee_ic_", cntfee_dbscr_ic, cntfee_psscr_go, PersonalLevels);
}

// The texts are snapshots of the numbers. Code that changes one of these fields later has to call
// this again, or the text and the number will differ.
void TKQZRContestDftRuleObj::derive()
{
    pmt_vtgpmnymin_str = moneyText(pmt_vtgpmnymin);
    pmt_vtgpmnyunt_str = moneyText(pmt_vtgpmnyunt);
    pmt_gpdpmnyothus_max_str = moneyText(pmt_gpdpmnyothus_max);
    pmt_gpdpmnyothus_unit_str = moneyText(pmt_gpdpmnyothus_unit);
    pmt_gpmail_csmfee_str = moneyText(pmt_gpmail_csmfee);
    // Pairs a pointer to each text field with a copy of its number, so the numbers must be final
    // when this table is built.
    const std::pair<QString*, qint32> texts[] = {
        {&csmrwd_max_sig_str, csmrwd_max_sig},
        {&csmrwd_min_fq_str, csmrwd_min_fq},
        {&csmrwd_min_pdb_1_str, csmrwd_min_pdb_1},
        {&csmrwd_min_pdb_2_str, csmrwd_min_pdb_2},
        {&csmrwd_min_gdb_str, csmrwd_min_gdb},
        {&csmrwd_min_pcg_str, csmrwd_min_pcg},
        {&csmrwd_min_prt_str, csmrwd_min_prt},
        {&csmrgs_min_fee_str, csmrgs_min_fee},
        {&csmrgs_unt_fee_str, csmrgs_unt_fee},
        {&csmrwd_min_unt_str, csmrwd_min_unt},
        {&csmcrt_min_str, csmcrt_min},
        {&csmcrt_unt_str, csmcrt_unt},
        {&csmcrt_max_str, csmcrt_max},
        {&csmijt_min_str, csmijt_min},
        {&csmijt_unt_str, csmijt_unt},
        {&csmijt_max_str, csmijt_max},
    };
    for (const auto& [text, value] : texts)
        *text = moneyText(value);
    // With the default of 64 players this gives 64 -> 32 -> 16 -> 8 -> 4 -> 2 -> 1, that is 6
    // rounds.
    csmus_pdb_maxrnd = knockoutRounds(csmus_pdb_max);
}

QString TKQZRContestDftRuleObj::get_GrpDspMnyToOthUs_ErrNote(const TKQGOLangDic& lang) const
{
    // Works on a copy, so the template in lang keeps its markers for the next call.
    QString note = lang.USGP_MNY_DPMYOTMSGOFMSG;
    // The markers end in a percent sign, unlike those of QString::arg, hence the plain
    // replacement. It changes every occurrence and does nothing when a translation leaves a marker
    // out.
    note.replace(QStringLiteral("%1%"), pmt_gpdpmnyothus_max_str, Qt::CaseInsensitive);
    note.replace(QStringLiteral("%2%"), pmt_gpdpmnyothus_unit_str, Qt::CaseInsensitive);
    note.replace(QStringLiteral("%3%"), pmt_gpdpmnyothus_unit_str, Qt::CaseInsensitive);
    return note;
}
