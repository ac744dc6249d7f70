// The utilities that take controls: money edits, the empty-input check, memo and
// rich-edit lines, and the list data of a tree view.
#include "core/KQCoreTestEnv.h"

#include "controls/CKQGoUtilsWidgets.h"
#include "controls/CKQListWidgetData.h"
#include "core/CKQGoUtils.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace {

class WidgetUtilsTest : public KQCoreTest
{
protected:
    // Each dictionary text defaults to its own key, which has no %1%, so this message needs a real
    // pattern to show the label's name being filled in.
    WidgetUtilsTest() { svc.setTexts({{"MSG_DATAEP_ERRIPT", "Please fill in %1%"}}); }
    // Opened without text mode, so carriage returns reach the comparison unchanged. A file that
    // cannot be opened reads as empty and fails the comparison.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(WidgetUtilsTest, MoneyEditRegroups)
{
    QLineEdit edit;
    // The handler rewrites the text of the edit whose signal called it, so it has to settle once
    // the text is already grouped.
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { TKQGoUtilsWidgets::LbEdt_ValChange(&edit); });
    edit.setText("1234567");
    EXPECT_EQ(edit.text(), "1,234,567");
    // The cursor ends up behind the last digit: seven digits and two commas make position 9.
    EXPECT_EQ(edit.cursorPosition(), 9);
    // Commas already in the text are dropped before grouping, as when a digit is typed at the end:
    // 1,2345 is read as 12345 and becomes 12,345.
    edit.setText("1,2345");
    EXPECT_EQ(edit.text(), "12,345");
    QObject other;
    TKQGoUtilsWidgets::LbEdt_ValChange(&other); // not an edit: nothing
    TKQGoUtilsWidgets::LbEdt_ValChange(nullptr);
}

TEST_F(WidgetUtilsTest, EmptyEditCheckNamesTheLabel)
{
    QWidget form;
    auto* label = new QLabel("&Account", &form);
    auto* edit = new QLineEdit(&form);
    // The buddy link ties the caption to the edit. The message shows the caption without its
    // mnemonic sign, so &Account becomes Account.
    label->setBuddy(edit);
    QString msg = "kept";
    edit->setText("  ");
    EXPECT_TRUE(TKQGoUtilsWidgets::chkEdtIptData_IsEmpty(edit, msg));
    EXPECT_EQ(msg, "Please fill in Account");
    // Reset, so that the next check proves a filled edit leaves the caller's message untouched.
    msg = "kept";
    edit->setText("x");
    EXPECT_FALSE(TKQGoUtilsWidgets::chkEdtIptData_IsEmpty(edit, msg));
    EXPECT_EQ(msg, "kept");
}

TEST_F(WidgetUtilsTest, MemoTexts)
{
    QPlainTextEdit memo;
    // Starts as true, so the false below must have been written by the call, even for a null memo.
    bool has = true;
    EXPECT_EQ(TKQGoUtilsWidgets::get_MemoLinesString(nullptr, has), "");
    EXPECT_FALSE(has);
    memo.setPlainText("  \n \t");
    EXPECT_EQ(TKQGoUtilsWidgets::get_MemoLinesString(&memo, has), "");
    EXPECT_FALSE(has);
    TKQGoUtilsWidgets::put_StringsToMemo("one\ntwo\n", &memo);
    // Lines come back joined by CR LF, and the line break that ended the input is gone.
    EXPECT_EQ(TKQGoUtilsWidgets::get_MemoLinesString(&memo, has), "one\r\ntwo");
    EXPECT_TRUE(has);
    TKQGoUtilsWidgets::add_StringsToMemo("three", &memo);
    EXPECT_EQ(memo.toPlainText(), "one\ntwo\nthree");
    TKQGoUtilsWidgets::put_StringsToMemo("", &memo);
    EXPECT_EQ(memo.toPlainText(), "");

    QTextEdit rich;
    TKQGoUtilsWidgets::put_StringsToRchEdit("a <b>x</b>\r\nb", &rich);
    // The tags stay as literal characters because the text goes in as plain text, and CR LF counts
    // as one line break.
    EXPECT_EQ(rich.toPlainText(), "a <b>x</b>\nb");
    EXPECT_EQ(TKQGoUtilsWidgets::get_RchEditLinesString(&rich, has), "a <b>x</b>\r\nb");
    EXPECT_TRUE(has);
}

TEST_F(WidgetUtilsTest, TreeWidgetAdapter)
{
    QTreeWidget view;
    view.setColumnCount(3);
    view.setHeaderLabels({"Name", "Level", "Score"});
    view.setColumnWidth(0, 80);
    new QTreeWidgetItem(&view, QStringList{"Ann", "3D", "1200"});
    // One text short on purpose: the missing third column reads as an empty string, and the export
    // still writes the tab before it.
    new QTreeWidgetItem(&view, QStringList{"Cid", "5K"});
    const TKQListWidgetData data(&view);
    EXPECT_EQ(data.columnCount(), 3);
    EXPECT_EQ(data.columnCaption(1), "Level");
    EXPECT_EQ(data.columnWidth(0), 80);
    EXPECT_TRUE(data.showColumnHeaders());
    EXPECT_EQ(data.itemCount(), 2);
    EXPECT_EQ(data.itemCaption(1), "Cid");
    // Sub-items are counted from the column after the caption, so sub-item 1 is column 2, the
    // score.
    EXPECT_EQ(data.subItem(0, 1), "1200");
    EXPECT_EQ(data.subItem(1, 1), "");
    const QString path = dir.filePath("widget.txt");
    ASSERT_TRUE(TKQGoUtils::LstData_ToTxt(path, &data));
    EXPECT_EQ(read(path), "\xEF\xBB\xBFName\tLevel\tScore\r\nAnn\t3D\t1200\r\nCid\t5K\t\r\n");
    view.setHeaderHidden(true);
    // The adapter was built before the header was hidden, so it must ask the view at each call and
    // not keep a copy.
    EXPECT_FALSE(data.showColumnHeaders());
    const TKQListWidgetData none(nullptr);
    EXPECT_EQ(none.itemCount(), 0);
}

} // namespace
