#pragma once
// Export of tables (a list view, or prepared columns and rows of texts) to a
// spreadsheet through the spreadsheet application layer (an .xlsx workbook opened
// with the desktop's application, CKQXlsxWorkbook.h), or to tab-separated text files
// (UTF-8 with a byte-order mark, lines ended by CR LF).
//
// Spreadsheet results: 0 done; 1 no spreadsheet application; 2 an error, a missing
// table or a file name shorter than 8 characters.
// Text results: 0 done; 1 a missing table or a file name shorter than 8 characters;
// 2 the file could not be written.

#include "core/CDbListStrPkg.h"
#include "core/CKQColor.h"
#include "core/CKQListData.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKQXlsxSheet;

// A merged caption above the data columns clm_1 to clm_2 (counted from 1).
class TLvXlsMergeDscObj
{
public:
    qint32 clm_1 = 0;
    qint32 clm_2 = 0;
    QString mgcaption;
    TKQColor txtcolor = 0;
};

class TLstvwToXLSUtil
{
public:
    static constexpr int kDone = 0;
    static constexpr int kNoApplication = 1;
    static constexpr int kFailed = 2;

    // Whether workbooks can be written (always: a workbook is written, and opened where the
    // desktop has a program for it).
    static bool can_DataToXLSF();
    // One list view to a workbook (column widths from the view's pixels).
    static int LstvwDataToXLSFile(const QString& filename, const TKQListData* lstctrl);
    // Prepared columns: colwids (characters) and colcaps per data column, one package
    // of texts per column (an absent package is skipped), merged captions and a title.
    static int LstvwDataToXLSFile(const QString& filename, const QString& titlename,
                                  const QList<TLvXlsMergeDscObj>* merglst, const QList<const TDbListStrPkg*>* itemcaps,
                                  const QStringList* colcaps, const QList<int>* colwids);
    static int LstvwDataToXLSFile(const QString& filename, const QList<int>* colwids,
                                  const QList<const TDbListStrPkg*>* itemcaps, const QStringList* colcaps);

    // One line of a text export: the cells separated by tabs; a cell holding a tab, a line
    // break or a quote is quoted.
    static QString txtRow(const QStringList& cells);
    // The text of a list view: the captions (when shown), then one line per item.
    static QString get_LstVwTxtString(const TKQListData* lstctrl);
    static int LstvwDataToTxtFile(const QString& filename, const TKQListData* lstctrl);
    // Several tables in one file: one header for all, one package of ready lines and
    // one title per table, "===============" between tables. At least one table.
    static int LstvwDataToTxtFile(const QString& filename, const QStringList* colcaps,
                                  const QList<const TDbListStrPkg*>* itemcaps, const QStringList* titnmlst);
    // One table with a title (written when longer than one character).
    static int LstvwDataToTxtFile(const QString& filename, const QStringList* colcaps, const TDbListStrPkg* dbstrobj,
                                  const QString& titnmlst);

    // The sheets the spreadsheet operations write (for the tests and the layer).
    static TKQXlsxSheet sheetOfList(const TKQListData& lstctrl);
    static TKQXlsxSheet sheetOfColumns(const QString& titlename, const QList<TLvXlsMergeDscObj>* merglst,
                                       const QList<const TDbListStrPkg*>& itemcaps, const QStringList& colcaps,
                                       const QList<int>& colwids);

private:
    static int saveAndOpen(const QString& filename, const TKQXlsxSheet& sheet);
};
