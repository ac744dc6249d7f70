/*
 * Turns a list view or prepared columns of texts into a workbook or a tab-separated text file. The
 * workbook calls check their input, build a whole sheet in memory with sheetOfList or
 * sheetOfColumns, and hand it to saveAndOpen. The text calls build one string, with txtRow quoting
 * the cells it is given, and pass it to writeText. Nothing is kept between calls, and refused
 * input returns before a file is touched. Sheet positions count from 1 and data indexes from 0,
 * hence the offsets added throughout.
 */
#include "core/CLstvwToXLSUtil.h"

#include "core/CKQCoreServices.h"
#include "core/CKQXlsxWorkbook.h"
#include "platform/CKQUserFile.h"

#include <algorithm>

namespace {

const QLatin1String kCrLf("\r\n");
constexpr double kCaptionRowHeight = 28;
constexpr double kDataRowHeight = 24;
constexpr double kMarginWidth = 2;

// The length is that of the whole string, folder and extension included: out.xls has 7 characters
// and is refused, list.xls has 8 and passes.
bool shortName(const QString& filename)
{
    return filename.size() < 8;
}

// A failed write gives kFailed (2), which callers can tell from the 1 that the text exports return
// for refused input.
int writeText(const QString& filename, const QString& text)
{
    return KQWriteUserFile(filename, QByteArray("\xEF\xBB\xBF") + text.toUtf8()) ? TLstvwToXLSUtil::kDone
                                                                                 : TLstvwToXLSUtil::kFailed;
}

// Sheet column 1 is a margin; data column i (from 0 here) is sheet column i + 2.
void dataColumn(TKQXlsxSheet& sheet, int i, double width)
{
    const QFont normal = KQCoreSvc().SFT_NORM();
    TKQXlsxSheet::Column& c = sheet.columns[i + 2];
    c.width = std::max(2.0, width);
    c.font.name = normal.family();
    // A QFont sized in pixels reports a point size of -1; the pixel size is then used as the
    // number instead.
    c.font.size = normal.pointSizeF() > 0 ? normal.pointSizeF() : normal.pixelSize();
    c.centre = true;
}

void captionRow(TKQXlsxSheet& sheet, int row, const QStringList& caps, double size)
{
    TKQXlsxSheet::Row& r = sheet.rows[row];
    r.height = kCaptionRowHeight;
    r.font.bold = true;
    r.font.size = size;
    for (int i = 0; i < caps.size(); ++i)
        sheet.setText(row, i + 2, caps[i]);
}

void dataRow(TKQXlsxSheet& sheet, int row)
{
    sheet.rows[row].height = kDataRowHeight;
}

// A data cell: in a column of numbers a text that reads as one is written as a number.
void dataCell(TKQXlsxSheet& sheet, int row, int col, const QString& text, bool numbers)
{
    if (numbers)
        sheet.setNumberOrText(row, col, text);
    else
        sheet.setText(row, col, text);
}

} // namespace

bool TLstvwToXLSUtil::can_DataToXLSF()
{
    return true; // the workbook is written by the program itself
}

QString TLstvwToXLSUtil::txtRow(const QStringList& cells)
{
    // Tab-separated: a cell holding a tab, a line break or a quote is quoted, its quotes
    // doubled, as spreadsheet programs read such files.
    QStringList out;
    out.reserve(cells.size());
    // A cell a"b comes out as "a""b", while plain text stays unquoted. The doubling works on a
    // copy because QString::replace changes the string it is called on.
    for (const QString& c : cells) {
        if (c.contains(QLatin1Char('\t')) || c.contains(QLatin1Char('\n')) || c.contains(QLatin1Char('\r')) ||
            c.contains(QLatin1Char('"')))
            out << QLatin1Char('"') + QString(c).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        else
            out << c;
    }
    return out.join(QLatin1Char('\t'));
}

TKQXlsxSheet TLstvwToXLSUtil::sheetOfList(const TKQListData& l)
{
    TKQXlsxSheet sheet;
    sheet.columns[1].width = kMarginWidth;
    sheet.rows[1].height = 16;
    // A view column of 100 pixels gives 100 / 10.5 = 9.52, cut to 9, plus 1: a width of 10.
    for (int i = 0; i < l.columnCount(); ++i)
        dataColumn(sheet, i, double(int(l.columnWidth(i) / 10.5) + 1));
    // Without captions the items themselves start in row 2.
    int row = 2;
    if (l.showColumnHeaders()) {
        QStringList caps;
        for (int i = 0; i < l.columnCount(); ++i)
            caps << l.columnCaption(i);
        captionRow(sheet, row++, caps, KQCoreSvc().SFT_BIG_Size());
    }
    for (int r = 0; r < l.itemCount(); ++r, ++row) {
        dataRow(sheet, row);
        dataCell(sheet, row, 2, l.itemCaption(r), l.numberColumn(0));
        // The item's caption is view column 0 in sheet column 2, so sub-item k is view column k +
        // 1 and goes to sheet column k + 3.
        for (int k = 0; k < l.subItemCount(r); ++k)
            dataCell(sheet, row, k + 3, l.subItem(r, k), l.numberColumn(k + 1));
    }
    return sheet;
}

// Row 1 holds the title or a spacer, then come the merged captions if there are any, the column
// captions and the data. The data are written column by column, each package starting again at the
// first data row, so packages may differ in length.
TKQXlsxSheet TLstvwToXLSUtil::sheetOfColumns(const QString& titlename, const QList<TLvXlsMergeDscObj>* merglst,
                                             const QList<const TDbListStrPkg*>& itemcaps, const QStringList& colcaps,
                                             const QList<int>& colwids)
{
    TKQXlsxSheet sheet;
    sheet.columns[1].width = kMarginWidth;
    for (int i = 0; i < colwids.size(); ++i)
        dataColumn(sheet, i, colwids[i] + 1);
    const bool hasMerges = merglst && !merglst->isEmpty();
    // With merged captions the column captions go to row 3 and the data start in row 4; otherwise
    // it is rows 2 and 3. The caption row stays reserved even when colcaps is empty.
    const int captionAt = hasMerges ? 3 : 2;
    if (!colcaps.isEmpty())
        captionRow(sheet, captionAt, colcaps, 0);
    int col = 2;
    for (const TDbListStrPkg* pkg : itemcaps) {
        // A null package takes up no sheet column: the next package is written in its place.
        if (!pkg)
            continue;
        int row = captionAt + 1;
        for (const QString& text : pkg->str_list) {
            dataRow(sheet, row);
            dataCell(sheet, row++, col, text, pkg->numbers);
        }
        ++col;
    }
    if (titlename.size() >= 2) {
        TKQXlsxSheet::Row& r = sheet.rows[1];
        r.height = 36;
        TKQXlsxSheet::Cell& c = sheet.cells[{1, 2}];
        c.text = titlename;
        c.font.name = KQCoreSvc().SFT_NORM().family();
        c.font.size = KQCoreSvc().SFT_XBIG_Size();
        c.font.bold = true;
        c.font.color = KQ_CLRED;
        c.centre = true;
        // The merge spans the data columns: four widths give sheet columns 2 to 5. Without widths
        // it still covers column 2, so the range cannot end before it starts.
        sheet.merges.push_back({1, 2, 1, int(std::max<qsizetype>(1, colwids.size())) + 1});
    } else {
        sheet.rows[1].height = 16;
    }
    if (hasMerges) {
        TKQXlsxSheet::Row& r = sheet.rows[2];
        r.height = 32;
        r.font.bold = true;
        for (const TLvXlsMergeDscObj& m : *merglst) {
            TKQXlsxSheet::Cell& c = sheet.cells[{2, m.clm_1 + 1}];
            c.text = m.mgcaption;
            c.font.color = m.txtcolor;
            // Data column n is sheet column n + 1: clm_1 = 2 and clm_2 = 4 merge sheet columns 3
            // to 5. A clm_2 below clm_1 is raised to it, which leaves a single column.
            sheet.merges.push_back({2, m.clm_1 + 1, 2, std::max(m.clm_1, m.clm_2) + 1});
        }
    }
    return sheet;
}

// The result tells whether the file was saved; the outcome of opening it does not change the
// result.
int TLstvwToXLSUtil::saveAndOpen(const QString& filename, const TKQXlsxSheet& sheet)
{
    // The workbook is written whether or not the desktop has a program to show it in.
    const QString path = KQXlsxFileName(filename);
    if (!sheet.save(path))
        return kFailed;
    TKQSpreadsheetApp& app = KQSpreadsheetApp();
    if (app.available())
        app.open(path);
    return kDone;
}

int TLstvwToXLSUtil::LstvwDataToXLSFile(const QString& filename, const TKQListData* lstctrl)
{
    if (!lstctrl || shortName(filename))
        return kFailed;
    return saveAndOpen(filename, sheetOfList(*lstctrl));
}

int TLstvwToXLSUtil::LstvwDataToXLSFile(const QString& filename, const QString& titlename,
                                        const QList<TLvXlsMergeDscObj>* merglst,
                                        const QList<const TDbListStrPkg*>* itemcaps, const QStringList* colcaps,
                                        const QList<int>* colwids)
{
    // merglst may be null, which sheetOfColumns takes as no merged captions; the other lists are
    // dereferenced below and must exist.
    if (!colwids || !colcaps || !itemcaps || shortName(filename))
        return kFailed;
    return saveAndOpen(filename, sheetOfColumns(titlename, merglst, *itemcaps, *colcaps, *colwids));
}

int TLstvwToXLSUtil::LstvwDataToXLSFile(const QString& filename, const QList<int>* colwids,
                                        const QList<const TDbListStrPkg*>* itemcaps, const QStringList* colcaps)
{
    // The empty title and absent merges give the plain layout: a spacer in row 1, captions in row
    // 2, data from row 3.
    return LstvwDataToXLSFile(filename, QString(), nullptr, itemcaps, colcaps, colwids);
}

QString TLstvwToXLSUtil::get_LstVwTxtString(const TKQListData* l)
{
    if (!l)
        return QString();
    QString text;
    // A view without columns would give an empty caption line, so none is written.
    if (l->showColumnHeaders() && l->columnCount() > 0) {
        QStringList caps;
        for (int i = 0; i < l->columnCount(); ++i)
            caps << l->columnCaption(i);
        text += txtRow(caps) + kCrLf;
    }
    for (int r = 0; r < l->itemCount(); ++r) {
        QStringList cells{l->itemCaption(r)};
        for (int k = 0; k < l->subItemCount(r); ++k)
            cells << l->subItem(r, k);
        text += txtRow(cells) + kCrLf;
    }
    return text;
}

int TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const TKQListData* lstctrl)
{
    if (!lstctrl || shortName(filename))
        return 1;
    // The added line end leaves one empty line after the last item.
    return writeText(filename, get_LstVwTxtString(lstctrl) + kCrLf);
}

int TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const QStringList* colcaps,
                                        const QList<const TDbListStrPkg*>* itemcaps, const QStringList* titnmlst)
{
    if (!colcaps || !itemcaps || !titnmlst || itemcaps->isEmpty() || shortName(filename))
        return 1;
    const QString header = txtRow(*colcaps);
    QString text;
    for (int i = 0; i < itemcaps->size(); ++i) {
        const TDbListStrPkg* pkg = itemcaps->at(i);
        // QStringList::value gives an empty string past the end, so a title list that is too short
        // leaves blank title lines instead of failing.
        text += titnmlst->value(i) + kCrLf + kCrLf + header + kCrLf;
        if (!pkg)
            continue;
        // These texts are complete lines and bypass txtRow, so their tabs and quoting must already
        // be in place.
        for (const QString& line : pkg->str_list)
            text += line + kCrLf;
        if (i < itemcaps->size() - 1)
            text += kCrLf + QStringLiteral("===============") + kCrLf + kCrLf;
    }
    return writeText(filename, text);
}

int TLstvwToXLSUtil::LstvwDataToTxtFile(const QString& filename, const QStringList* colcaps,
                                        const TDbListStrPkg* dbstrobj, const QString& titnmlst)
{
    if (!colcaps || !dbstrobj || shortName(filename))
        return 1;
    QString text;
    if (titnmlst.size() > 1)
        text += titnmlst + kCrLf;
    // The blank line before the captions is written with or without a title.
    text += kCrLf + txtRow(*colcaps) + kCrLf;
    for (const QString& line : dbstrobj->str_list)
        text += line + kCrLf;
    return writeText(filename, text);
}
