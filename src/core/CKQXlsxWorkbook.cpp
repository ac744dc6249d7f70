#include "core/CKQXlsxWorkbook.h"

#include "platform/CKQUserFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace {

TKQSpreadsheetApp* g_app = nullptr;

const char* kXlsxMime = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

TKQXlsxSheet::Font merged(TKQXlsxSheet::Font base, const TKQXlsxSheet::Font& over)
{
    if (!over.name.isEmpty())
        base.name = over.name;
    if (over.size > 0)
        base.size = over.size;
    base.bold = base.bold || over.bold;
    if (over.color)
        base.color = over.color;
    return base;
}

// One format per distinct font and alignment.
class FormatCache
{
public:
    explicit FormatCache(lxw_workbook* wb) : m_wb(wb) {}
    lxw_format* get(const TKQXlsxSheet::Font& f, bool centre, bool grouped = false)
    {
        const auto key = std::make_tuple(f.name, f.size, f.bold, f.color.value_or(KQ_CLDEFAULT), centre, grouped);
        auto it = m_formats.find(key);
        if (it != m_formats.end())
            return it->second;
        lxw_format* fmt = workbook_add_format(m_wb);
        if (!f.name.isEmpty())
            format_set_font_name(fmt, f.name.toUtf8().constData());
        if (f.size > 0)
            format_set_font_size(fmt, f.size);
        if (f.bold)
            format_set_bold(fmt);
        if (f.color && *f.color != KQ_CLDEFAULT)
            format_set_font_color(fmt, KQColorToQColor(*f.color).rgb() & 0xFFFFFF);
        if (centre) {
            format_set_align(fmt, LXW_ALIGN_CENTER);
            format_set_align(fmt, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (grouped)
            format_set_num_format(fmt, "#,##0");
        m_formats.emplace(key, fmt);
        return fmt;
    }

private:
    lxw_workbook* m_wb;
    std::map<std::tuple<QString, double, bool, TKQColor, bool, bool>, lxw_format*> m_formats;
};

// Whether a desktop file is named for the MIME type in one of the XDG lists.
bool mimeHasApplication(const QString& mime)
{
    QStringList files;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    files << config + QStringLiteral("/mimeapps.list");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        files << dir + QStringLiteral("/applications/mimeapps.list")
              << dir + QStringLiteral("/applications/mimeinfo.cache");
    }
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (!line.startsWith(mime + QLatin1Char('=')))
                continue;
            for (const QString& app : line.mid(mime.size() + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString desktop = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, app.trimmed());
                if (!desktop.isEmpty())
                    return true;
            }
        }
    }
    return false;
}

} // namespace

TKQXlsxSheet::Font TKQXlsxSheet::fontOf(int row, int col) const
{
    Font f;
    if (auto c = columns.find(col); c != columns.end())
        f = c->second.font;
    if (auto r = rows.find(row); r != rows.end())
        f = merged(f, r->second.font);
    if (auto c = cells.find({row, col}); c != cells.end())
        f = merged(f, c->second.font);
    return f;
}

std::optional<TKQXlsxSheet::Number> TKQXlsxSheet::numberOf(const QString& text)
{
    // A sign, the whole part (no leading zero but a lone one; thousands separated all
    // through or not at all), a fraction; at most 15 digits, all a number keeps.
    static const QRegularExpression form(QStringLiteral("^-?(0|[1-9][0-9]*|[1-9][0-9]{0,2}(,[0-9]{3})+)(\\.[0-9]+)?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool grouped = m.capturedLength(2) > 0;
    QString digits = text;
    digits.remove(QLatin1Char(','));
    if (std::count_if(digits.begin(), digits.end(), [](QChar ch) { return ch.isDigit(); }) > 15)
        return std::nullopt;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Number{value, grouped};
}

void TKQXlsxSheet::setNumberOrText(int row, int col, const QString& text)
{
    Cell& c = cells[{row, col}];
    c.text = text;
    const std::optional<Number> n = numberOf(text);
    c.number = n ? std::optional<double>(n->value) : std::nullopt;
    c.grouped = n && n->grouped;
}

bool TKQXlsxSheet::centredAt(int row, int col) const
{
    auto c = cells.find({row, col});
    if (c != cells.end() && c->second.centre)
        return true;
    auto k = columns.find(col);
    return k != columns.end() && k->second.centre;
}

bool TKQXlsxSheet::save(const QString& fileName, QString* error) const
{
    // The workbook is made in a folder of its own and then put in the file's place whole,
    // so that a failed export leaves the file that was there.
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("sheet.xlsx"));
    if (!dir.isValid() || !saveWhole(made, error))
        return false;
    QFile f(made);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return KQWriteUserFile(fileName, f.readAll(), error);
}

bool TKQXlsxSheet::saveWhole(const QString& fileName, QString* error) const
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    lxw_workbook* wb = workbook_new(QFile::encodeName(fileName).constData());
    if (!wb)
        return fail(QStringLiteral("cannot create the workbook"));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    FormatCache formats(wb);
    lxw_error err = LXW_NO_ERROR;
    for (const auto& [col, c] : columns) {
        if (err == LXW_NO_ERROR)
            err = worksheet_set_column(ws, lxw_col_t(col - 1), lxw_col_t(col - 1), c.width,
                                       formats.get(c.font, c.centre));
    }
    for (const auto& [row, r] : rows) {
        if (err == LXW_NO_ERROR)
            err = worksheet_set_row(ws, lxw_row_t(row - 1), r.height > 0 ? r.height : LXW_DEF_ROW_HEIGHT,
                                    formats.get(r.font, false));
    }
    std::map<std::pair<int, int>, bool> mergedStart;
    for (const Merge& m : merges) {
        if (err != LXW_NO_ERROR)
            break;
        const auto it = cells.find({m.row1, m.col1});
        const QString text = it != cells.end() ? it->second.text : QString();
        lxw_format* fmt = formats.get(fontOf(m.row1, m.col1), centredAt(m.row1, m.col1));
        if (m.row1 == m.row2 && m.col1 == m.col2)
            continue; // a single cell is written as a cell
        err = worksheet_merge_range(ws, lxw_row_t(m.row1 - 1), lxw_col_t(m.col1 - 1), lxw_row_t(m.row2 - 1),
                                    lxw_col_t(m.col2 - 1), text.toUtf8().constData(), fmt);
        mergedStart[{m.row1, m.col1}] = true;
    }
    for (const auto& [pos, c] : cells) {
        if (err != LXW_NO_ERROR)
            break;
        if (mergedStart.count(pos))
            continue;
        const lxw_row_t row = lxw_row_t(pos.first - 1);
        const lxw_col_t col = lxw_col_t(pos.second - 1);
        lxw_format* fmt = formats.get(fontOf(pos.first, pos.second), centredAt(pos.first, pos.second), c.grouped);
        err = c.number ? worksheet_write_number(ws, row, col, *c.number, fmt)
                       : worksheet_write_string(ws, row, col, c.text.toUtf8().constData(), fmt);
    }
    worksheet_set_selection(ws, 0, 0, 0, 0);
    const lxw_error closed = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(err)));
    if (closed != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(closed)));
    return true;
}

bool TKQSpreadsheetApp::available() const
{
    return mimeHasApplication(QString::fromLatin1(kXlsxMime));
}

bool TKQSpreadsheetApp::open(const QString& fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

TKQSpreadsheetApp& KQSpreadsheetApp()
{
    static TKQSpreadsheetApp desktop;
    return g_app ? *g_app : desktop;
}

void KQSetSpreadsheetApp(TKQSpreadsheetApp* app)
{
    g_app = app;
}

QString KQXlsxFileName(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return fileName;
    if (fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return fileName + QLatin1Char('x');
    return fileName + QStringLiteral(".xlsx");
}
