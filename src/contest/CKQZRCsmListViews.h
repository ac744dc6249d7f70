#pragma once
// The list views of the custom contests' dialogs without their widgets: the columns of
// each list for a list width, the cells of a row of each object, the orders of the
// rows, which rows and cells are drawn otherwise, and which pairing rows may stay
// checked. Every list has an empty first column (1 pixel, 20 with check boxes).
#include "core/CKQColor.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TKQZRCsmCntJnVntInfo;
struct TKQZRCsmCntUserInfo;
struct TKQZRCntUsVsTableInfo;

class TKQZRCsmListViews
{
public:
    TKQZRCsmListViews() = delete;

    enum TKind { lvJitMny, lvJitMnyRdt, lvRgsUs, lvUsrIfPlg, lvVtbIf, lvVtbIfPlg };
    struct TColumn
    {
        const char* key; // caption key; empty for the first column
        int width;
        bool numbers = false; // the cells are numbers (an export writes them as numbers)
    };
    // The columns of a list of the given width, the empty first one included.
    static QList<TColumn> columns(TKind kind, int width, bool checks = false);

    // The cells of a row after its empty first cell.
    static QStringList rowJitMny(const TKQZRCsmCntJnVntInfo& j, bool withSide);
    static QStringList rowRgsUs(const TKQZRCsmCntUserInfo& u);
    // Multi-round contests: the score in tenths ("1.5", "2").
    static QStringList rowRgsUsPrt(const TKQZRCsmCntUserInfo& u);
    // Staged contests: stages from 1, the score and the presence text given.
    static QStringList rowRgsUsPlg(const TKQZRCsmCntUserInfo& u, const QString& statusText);
    static QStringList rowVtbIf(const TKQZRCntUsVsTableInfo& e);

    // The orders: negative when a goes before b, 0 when equal, positive after.
    static int compareJitMny(const TKQZRCsmCntJnVntInfo& a, const TKQZRCsmCntJnVntInfo& b);
    static int compareJitMnyRdt(const TKQZRCsmCntJnVntInfo& a, const TKQZRCsmCntJnVntInfo& b);
    static int compareRgsUs(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b);
    static int compareRgsUsPlg(const TKQZRCsmCntUserInfo& a, const TKQZRCsmCntUserInfo& b);
    static int compareVtbIf(const TKQZRCntUsVsTableInfo& a, const TKQZRCntUsVsTableInfo& b);

    // A pairing row of the current user is drawn blue and bold.
    static bool isOwnPairing(const TKQZRCntUsVsTableInfo& e, const QString& selfid, const QString& selfnick);
    // A staged registrant's cell: the score and status columns (4 on) in his status
    // colour, the others in the default colour.
    static TKQColor plgCellColor(const TKQZRCsmCntUserInfo* u, int column);
    // Only a finished (5) or closed (8) pairing may stay checked.
    static bool canCheck(const TKQZRCntUsVsTableInfo* e);
    // The width of each player column of a pairing list with or without check boxes.
    static int playerColumnWidth(bool checks) { return checks ? 146 : 156; }
};
