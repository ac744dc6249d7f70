// Export of a list view to an XML Spreadsheet 2003 file or a tab-separated text file.
#include "core/CKQGoUtils.h"

#include "core/CKQCoreServices.h"
#include "core/CLstvwToXLSUtil.h"
#include "core/CKQTextSafety.h"
#include "platform/CKQUserFile.h"
#include "resources/CKQGOLangDic.h"

namespace {

// Turns a list view into one string, either an XML workbook or tab-separated rows, and writes it
// to disk in a single call. The workbook is joined from three fragments, header, worksheet and end
// tag, in that order, because the header leaves the Workbook element open. Both formats take a
// row's first cell from the item caption and the rest from its sub-items. The fragments have no
// line break at their end, so the code that joins them adds it.
const QLatin1String kCrLf("\r\n");

// The type is String for each cell, so a value such as 007 stays text and keeps its zeros when a
// spreadsheet opens it.
QString cell(const QString& text)
{
    return QStringLiteral("        <Cell><Data ss:Type=\"String\">") + KQXmlText(text) +
           QStringLiteral("</Data></Cell>");
}

bool headersShown(const TKQListData* l)
{
    // With zero columns this is false even if headers are switched on, which avoids an empty
    // header row.
    return l->showColumnHeaders() && l->columnCount() > 0;
}

// Writes the lines, each ended by CR LF, in UTF-8 with a byte-order mark.
bool writeUtf8Bom(const QString& filename, const QString& text)
{
    return KQWriteUserFile(filename, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

} // namespace

QString TKQGoUtils::LstData_XLSXML_HeaderStr()
{
    // The XML declaration has to come first in the file, so nothing may be put before this text.
    // The style szr001 defined here is the one the worksheet's columns refer to; rename both
    // together.
    const QStringList lines{
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>"),
        QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "),
        QStringLiteral("    xmlns:o=\"urn:schemas-microsoft-com:office:office\" "),
        QStringLiteral("    xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "),
        QStringLiteral("    xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "),
        QStringLiteral("    xmlns:html=\"http://www.w3.org/TR/REC-html40\">"),
        QStringLiteral("  <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">"),
        QStringLiteral("    <Author>") + KQXmlEscape(KQLang().APP_CAP) + QStringLiteral("</Author>"),
        QStringLiteral("    <Created>") + KQXmlEscape(get_NowDatetimeString()) + QStringLiteral("</Created>"),
        QStringLiteral("    <Company>") + KQXmlEscape(KQCoreSvc().serviceSiteName()) + QStringLiteral("</Company>"),
        QStringLiteral("  </DocumentProperties>"),
        QStringLiteral("  <Styles>"),
        QStringLiteral("    <Style ss:ID=\"szr001\">"),
        QStringLiteral("      <Alignment ss:Horizontal=\"Center\" ss:Vertical=\"Center\"/>"),
        QStringLiteral("    </Style>"),
        QStringLiteral("  </Styles>"),
    };
    return lines.join(kCrLf);
}

QString TKQGoUtils::LstData_OneLstWkSheetStr(const QString& wksheetname, const TKQListData* lstctrl)
{
    // A null list or a name shorter than three characters gives an empty string, not an empty
    // worksheet.
    if (!lstctrl || wksheetname.size() <= 2)
        return QString();
    QStringList lines;
    lines << QStringLiteral("  <Worksheet ss:Name=\"") + KQXmlEscape(wksheetname, true) + QStringLiteral("\">")
          << QStringLiteral("    <Table ss:DefaultColumnWidth=\"60\" ss:DefaultRowHeight=\"16\">");
    const int n = lstctrl->columnCount();
    for (int c = 0; c < n; ++c) {
        // Widths of 5 or less become 6: 0 gives 6, 5 gives 6, and 80 stays 80.
        const int w = lstctrl->columnWidth(c);
        lines << QStringLiteral("      <Column ss:StyleID=\"szr001\" ss:AutoFitWidth=\"0\" ss:Width=\"") +
                     QString::number(w > 5 ? w : 6) + QStringLiteral("\"/>");
    }
    if (headersShown(lstctrl)) {
        lines << QStringLiteral("      <Row ss:AutoFitHeight=\"0\">");
        for (int c = 0; c < n; ++c)
            lines << cell(lstctrl->columnCaption(c));
        lines << QStringLiteral("      </Row>");
    }
    for (int r = 0; r < lstctrl->itemCount(); ++r) {
        lines << QStringLiteral("      <Row ss:AutoFitHeight=\"0\">") << cell(lstctrl->itemCaption(r));
        // Sub-items are counted from 0 but belong to the second column onward, so three columns
        // read sub-items 0 and 1 after the caption. With one column or none the loop does not run.
        for (int k = 0; k <= n - 2; ++k)
            lines << cell(lstctrl->subItem(r, k));
        lines << QStringLiteral("      </Row>");
    }
    lines << QStringLiteral("    </Table>") << QStringLiteral("  </Worksheet>");
    return lines.join(kCrLf);
}

QString TKQGoUtils::LstData_XLSXML_EndStr()
{
    return QStringLiteral("</Workbook>");
}

bool TKQGoUtils::LstData_ToXLSFile(const QString& filename, const TKQListData* lstctrl)
{
    if (!lstctrl || filename.size() < 8)
        return false;
    const QString text = LstData_XLSXML_HeaderStr() + kCrLf + kCrLf +
                         LstData_OneLstWkSheetStr(QStringLiteral("Sheet1"), lstctrl) + kCrLf + kCrLf +
                         LstData_XLSXML_EndStr() + kCrLf;
    return writeUtf8Bom(filename, text);
}

bool TKQGoUtils::LstData_ToTxt(const QString& filename, const TKQListData* lstctrl)
{
    if (!lstctrl || filename.size() < 8)
        return false;
    // Cells holding a tab, a line break or a quote are quoted, as in the other text exports.
    QString text;
    const int n = lstctrl->columnCount();
    if (headersShown(lstctrl)) {
        QStringList caps;
        for (int c = 0; c < n; ++c)
            caps << lstctrl->columnCaption(c);
        text += TLstvwToXLSUtil::txtRow(caps) + kCrLf;
    }
    for (int r = 0; r < lstctrl->itemCount(); ++r) {
        QStringList cells{lstctrl->itemCaption(r)};
        for (int k = 0; k <= n - 2; ++k)
            cells << lstctrl->subItem(r, k);
        text += TLstvwToXLSUtil::txtRow(cells) + kCrLf;
    }
    // A list with no rows and no shown headers still writes a file, holding just the byte-order
    // mark.
    return writeUtf8Bom(filename, text);
}
