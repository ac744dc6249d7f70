#pragma once
// The choices of the sign-up panel (areas, levels, sex codes), read once from
// "usrgsif.ini", and the profile the user picked until it is sent.
#include <QList>
#include <QString>
#include <QStringList>

class TKQIniFile;

class TKQZRUSRgsIf
{
public:
    // Reads folder + "usrgsif.ini" and deletes it. Without the file every count takes
    // its default: 7 areas (identifier 100) and 20, 12, 12 levels (identifier 1),
    // all with empty captions.
    explicit TKQZRUSRgsIf(const QString& folder);
    explicit TKQZRUSRgsIf(const TKQIniFile& ini);

    // Copies the identifiers at the four box indices into rs_area_id, rs_lv_go,
    // rs_lv_cc and rs_lv_ic; an index outside its list leaves that member as it is.
    void set_arlvids(int areaIndex, int goIndex, int ccIndex, int icIndex);

    QString rs_usnick;                            // nickname to send
    QString rs_faceid = QStringLiteral("U10001"); // avatar to send
    qint32 rs_sx = 1;                             // sex code to send
    qint32 rs_sx_m = 1;                           // code for male
    qint32 rs_sx_f = 0;                           // code for female
    qint32 rs_area_id = 100;                      // area to send
    qint32 rs_lv_go = 1;                          // levels to send
    qint32 rs_lv_cc = 1;
    qint32 rs_lv_ic = 1;
    // Captions and, entry for entry, their identifiers.
    QStringList lstss_area, lstss_go, lstss_cc, lstss_ic;
    QList<qint32> lstid_area, lstid_go, lstid_cc, lstid_ic;
    // Notes shown beside each game's level box.
    QString lvntstr_go, lvntstr_cc, lvntstr_ic;

    static constexpr int MaxEntries = 10000;

private:
    void read(const TKQIniFile& ini);
};
