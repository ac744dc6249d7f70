#pragma once
// The spreadsheet application of the list exports: one worksheet described as
// column widths and fonts, row heights and fonts, cells and merges (rows and columns
// counted from 1), written as an .xlsx workbook, and the desktop's default
// application for such workbooks, which opens the written file.

#include "core/CKQColor.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

class TKQXlsxSheet
{
public:
    struct Font
    {
        QString name;    // empty: inherited
        double size = 0; // 0: inherited
        bool bold = false;
        std::optional<TKQColor> color; // 0x00BBGGRR
    };
    struct Column
    {
        double width = 0;
        Font font;
        bool centre = false;
    };
    struct Row
    {
        double height = 0;
        Font font;
    };
    struct Cell
    {
        QString text;
        Font font;
        bool centre = false;
        std::optional<double> number; // written as a number, not as text
        bool grouped = false;         // the number shows thousands separators
    };
    // A number as a text of the program writes it: "-1200", "0.5", "10,000,000" (groups of
    // three). A text that is more than that stays text: leading zeros ("007"), a level
    // ("3D"), more digits than a number keeps (an identifier), blanks, a name.
    struct Number
    {
        double value = 0;
        bool grouped = false;
    };
    static std::optional<Number> numberOf(const QString& text);
    struct Merge
    {
        int row1, col1, row2, col2;
    };

    std::map<int, Column> columns;
    std::map<int, Row> rows;
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<Merge> merges;

    void setText(int row, int col, const QString& text) { cells[{row, col}].text = text; }
    // A cell that holds a number when its text is one (numberOf), else the text.
    void setNumberOrText(int row, int col, const QString& text);
    // The effective font of a cell: the cell's own, else its row's, else its column's.
    Font fontOf(int row, int col) const;
    bool centredAt(int row, int col) const;
    // Writes the workbook, replacing the file only once the new one is whole; false with
    // error set on failure (an old file stays as it was).
    bool save(const QString& fileName, QString* error = nullptr) const;

private:
    bool saveWhole(const QString& fileName, QString* error) const;
};

// The program that shows a written workbook.
class TKQSpreadsheetApp
{
public:
    virtual ~TKQSpreadsheetApp() = default;
    // Whether the desktop has an application for .xlsx workbooks.
    virtual bool available() const;
    // Opens the workbook in it; false when it cannot.
    virtual bool open(const QString& fileName);
};

TKQSpreadsheetApp& KQSpreadsheetApp();
void KQSetSpreadsheetApp(TKQSpreadsheetApp* app);

// The .xlsx name of an export: ".xls" becomes ".xlsx", another name gets ".xlsx".
QString KQXlsxFileName(const QString& fileName);
