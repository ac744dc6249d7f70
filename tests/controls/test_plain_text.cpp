// The plain-text path: outside texts put into labels, tooltips, titles, message boxes and
// questions show as they stand, whatever markup they hold.
#include "controls/CKQPlainText.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QString kMarkup = QStringLiteral("<img src=\"x.png\"><b>Cup</b>");

TEST(PlainText, LabelsTooltipsAndTitlesShowTheTextAsItStands)
{
    QLabel label;
    label.setTextFormat(Qt::RichText); // as a label left to its default may take it
    KQSetPlainText(&label, kMarkup);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), kMarkup);

    QWidget w;
    KQSetPlainToolTip(&w, kMarkup);
    EXPECT_FALSE(w.toolTip().contains(QStringLiteral("<img"))) << "the markup is escaped";
    EXPECT_TRUE(w.toolTip().contains(QStringLiteral("&lt;img")));
    KQSetPlainToolTip(&w, QStringLiteral("plain"));
    EXPECT_EQ(w.toolTip(), QStringLiteral("plain"));

    QTreeWidgetItem item;
    KQSetPlainCellToolTip(&item, 1, kMarkup);
    EXPECT_FALSE(item.toolTip(1).contains(QStringLiteral("<img")));

    // a "[*]" in a name is not the place of the modified mark
    struct Case
    {
        QString text, shown;
    };
    const Case titles[] = {{QStringLiteral("Room [*] 5"), QStringLiteral("Room [*] 5")},
                           {QStringLiteral("[*][*]"), QStringLiteral("[*][*]")},
                           {kMarkup, kMarkup}};
    for (const Case& c : titles) {
        QWidget window;
        window.winId(); // the platform's window, which gets the title as shown
        KQSetPlainTitle(&window, c.text);
        window.setWindowModified(true);
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title(), c.shown) << c.text.toStdString();
    }
}

// The boxes' and questions' labels show the text as it stands.
TEST(PlainText, BoxesAndQuestionsShowTheirTextsAsTheyStand)
{
    QStringList formats;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == kMarkup)
                formats << (l->textFormat() == Qt::PlainText ? QStringLiteral("plain") : QStringLiteral("rich"));
        w->close();
    });
    look.start(50);
    KQPlainMessageBox(nullptr, QMessageBox::Information, kMarkup, kMarkup);
    EXPECT_FALSE(KQPlainAskText(nullptr, QStringLiteral("t"), kMarkup).has_value());
    EXPECT_EQ(KQPlainAskItem(nullptr, QStringLiteral("t"), kMarkup, {QStringLiteral("a")}), -1);
    EXPECT_EQ(formats, QStringList(3, QStringLiteral("plain")));
}

} // namespace
