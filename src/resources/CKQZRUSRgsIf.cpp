/*
 * Reads the option lists of a sign-up form from an ini file and turns the user's four box
 * positions into the identifiers to be sent. Loading fills caption and identifier lists in step,
 * so one index serves both; set_arlvids later relies on that order.
 */
#include "resources/CKQZRUSRgsIf.h"

#include "resources/CKQDicFile.h"

TKQZRUSRgsIf::TKQZRUSRgsIf(const QString& folder)
    : TKQZRUSRgsIf(TKQDicFile::take(folder, QStringLiteral("usrgsif.ini")))
{}

TKQZRUSRgsIf::TKQZRUSRgsIf(const TKQIniFile& ini)
{
    read(ini);
}

void TKQZRUSRgsIf::read(const TKQIniFile& ini)
{
    const QString ct = QStringLiteral("CT");
    const int areas = ini.ReadInteger(ct, QStringLiteral("CT_AREA"), 7);
    const int goLevels = ini.ReadInteger(ct, QStringLiteral("CT_LEV_GO"), 20);
    const int ccLevels = ini.ReadInteger(ct, QStringLiteral("CT_LEV_CC"), 12);
    const int icLevels = ini.ReadInteger(ct, QStringLiteral("CT_LEV_IC"), 12);
    lvntstr_go = ini.ReadString(ct, QStringLiteral("CT_LVNT_GO"), QString());
    lvntstr_cc = ini.ReadString(ct, QStringLiteral("CT_LVNT_CC"), QString());
    lvntstr_ic = ini.ReadString(ct, QStringLiteral("CT_LVNT_IC"), QString());
    rs_sx_m = ini.ReadInteger(QStringLiteral("SX"), QStringLiteral("SX_M"), 1);
    rs_sx_f = ini.ReadInteger(QStringLiteral("SX"), QStringLiteral("SX_F"), 0);

    // One list pair: section S, keys S_ST_i (caption) and S_ID_i (identifier).
    auto readList = [&ini](const QString& section, int count, int defId, QStringList& captions, QList<qint32>& ids) {
        count = TKQDicFile::boundCount(count, MaxEntries);
        // Keys count from 1 and list positions from 0: AREA_ST_1 and AREA_ID_1 land at index 0.
        // Both appends run on each pass, so the two lists keep equal length even when a key is
        // absent.
        for (int i = 1; i <= count; ++i) {
            const QString n = QString::number(i);
            captions << ini.ReadString(section, section + "_ST_" + n, QString());
            ids << ini.ReadInteger(section, section + "_ID_" + n, defId);
        }
    };
    // The default identifier is the member's initial value, 100, as nothing has changed it while
    // the constructor runs.
    readList(QStringLiteral("AREA"), areas, rs_area_id, lstss_area, lstid_area);
    readList(QStringLiteral("LVGO"), goLevels, 1, lstss_go, lstid_go);
    readList(QStringLiteral("LVCC"), ccLevels, 1, lstss_cc, lstid_cc);
    readList(QStringLiteral("LVIC"), icLevels, 1, lstss_ic, lstid_ic);
}

void TKQZRUSRgsIf::set_arlvids(int areaIndex, int goIndex, int ccIndex, int icIndex)
{
    // An index of -1, which a box without a selection gives, fails the range test and keeps the
    // earlier value.
    auto pick = [](const QList<qint32>& ids, int index, qint32& out) {
        if (index >= 0 && index < ids.size())
            out = ids[index];
    };
    pick(lstid_area, areaIndex, rs_area_id);
    pick(lstid_go, goIndex, rs_lv_go);
    pick(lstid_cc, ccIndex, rs_lv_cc);
    pick(lstid_ic, icIndex, rs_lv_ic);
}
