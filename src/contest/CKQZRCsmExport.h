#pragma once
// Exports of a custom contest's lists (registrants, contest users, money put in) to a
// text file or a spreadsheet. What goes into a file is built first, as plain data the
// tests read; the write goes through the list exporter (core/CLstvwToXLSUtil.h) and
// every failure comes back with the text that says why.
//
// The calling window: canDtOut_* of the record (nothing to export, or the suggested
// title), suggestedFileName for the file dialog, then TKQZRCsmExport::run, which asks
// before replacing a file and tells the outcome (see TAsk).

#include "contest/CKQZRContestInfo.h"
#include "core/CDbListStrPkg.h"
#include "core/CLstvwToXLSUtil.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

enum class TKQZRCsmExportList { Registrants, ContestUsers, Injections };

// Two sides (1, 2), the teams of a group relay (1 to setcount, at most 4), or one list
// of everyone in the record's order.
enum class TKQZRCsmExportForm { TwoSide, Relay, List };

// A text file: one table per block, all under the same captions.
struct TKQZRCsmTxtExport
{
    QStringList captions;
    QList<TDbListStrPkg> blocks; // ready lines (fields joined by tabs)
    QStringList titles;          // one per block
    bool single = false;         // the list form: one table, its title only when longer than one character
};

// A spreadsheet: one package per data column, separator columns included (empty).
struct TKQZRCsmXlsExport
{
    QString title;
    QList<TLvXlsMergeDscObj> merges;
    QList<TDbListStrPkg> columns;
    QStringList captions;
    QList<int> widths;
};

class TKQZRCsmExport
{
public:
    using TGroupName = std::function<QString(qint32)>;

    // The form the suffix-free exports choose for a contest type.
    static TKQZRCsmExportForm formOf(TKQZRCsmExportList list, qint32 cttype);
    // What a text export or a spreadsheet export writes. selfid/selfnick: the current
    // user, who heads his side in a spreadsheet of contest users.
    static TKQZRCsmTxtExport textOf(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, TKQZRCsmExportForm form,
                                    const TGroupName& groupName);
    static TKQZRCsmXlsExport sheetOf(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, TKQZRCsmExportForm form,
                                     const TGroupName& groupName, const QString& selfid, const QString& selfnick);

    // Writes; false with errmsg the reason (never empty on failure).
    static bool writeText(const QString& filename, const TKQZRCsmTxtExport& e, QString& errmsg);
    static bool writeSheet(const QString& filename, const TKQZRCsmXlsExport& e, QString& errmsg);
    // The reason of an exporter result (empty for 0).
    static QString textResultMsg(int result);
    static QString sheetResultMsg(int result);

    // A file name (no folder) from the suggested title, which holds the contest's
    // user-chosen name: made safe, with ".txt" or ".xlsx".
    static QString suggestedFileName(const QString& title, bool sheet);

    // The window's part of an export.
    struct TAsk
    {
        // The chosen path (suggested: the file name in folder); empty: cancelled.
        std::function<QString(const QString& suggestedPath, bool sheet)> chooseFile;
        // Whether an existing file may be replaced.
        std::function<bool(const QString& path)> confirmReplace;
        // The outcome or the refusal.
        std::function<void(const QString& text)> tell;
    };
    // The whole export of one list: the precondition, the file, the replacement, the
    // write, the outcome ("MSG_OPE_OK" or the reason). True when a file was written.
    static bool run(const TKQZRCsmCntClrInfo& c, TKQZRCsmExportList list, bool sheet, const QString& folder,
                    const TGroupName& groupName, const TAsk& ask);
    // The part after the precondition: the file (suggested from title), the
    // replacement, write (false with errmsg the reason), the outcome.
    static bool runFile(const QString& title, bool sheet, const QString& folder, const TAsk& ask,
                        const std::function<bool(const QString& path, QString& errmsg)>& write);
};
