#pragma once
// One row of texts (rows of pairing and export tables).

#include <QStringList>

class TDbListStrPkg
{
public:
    QStringList str_list;
    // The texts are numbers (a score, a rank, an amount): a spreadsheet holds each one
    // that reads as a number as a number.
    bool numbers = false;

    TDbListStrPkg() = default;
    // A row holding a copy of the texts of strpkobj, or empty when it is absent.
    explicit TDbListStrPkg(const TDbListStrPkg* strpkobj)
    {
        if (strpkobj) {
            str_list = strpkobj->str_list;
            numbers = strpkobj->numbers;
        }
    }
    explicit TDbListStrPkg(const QStringList& texts) : str_list(texts) {}

    // Same length and the same texts position by position (case-sensitive); false
    // for an absent pkobj.
    bool is_Equal(const TDbListStrPkg* pkobj) const { return pkobj && pkobj->str_list == str_list; }
    bool operator==(const TDbListStrPkg&) const = default;
    // Empties the row, then copies the texts of strpkobj when it is given.
    void upd_ListVal(const TDbListStrPkg* strpkobj)
    {
        str_list.clear();
        if (strpkobj)
            str_list = strpkobj->str_list;
    }
    void clr_AllData() { str_list.clear(); }
};
