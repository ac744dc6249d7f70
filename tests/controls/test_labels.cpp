// The word-wrapping label, the time display, the shape label and group, and the
// bevel button.
#include "controls/CKQTimeShow.h"
#include "controls/CKQWrdLabel.h"
#include "controls/CSBevelButton.h"
#include "controls/CSShapeLabel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace {

TEST(WrdLabel, ShortCaptionIsOneLineTextWidthPlusMargin)
{
    // A caption with room to spare stays on one line, and the label sizes itself to it: 12 pixels
    // over the text's width, 3 over the font's height.
    TKQWrdLabel l;
    l.set_Caption("Hello");
    const QFontMetrics fm(l.Font());
    ASSERT_EQ(l.lines().size(), 1);
    EXPECT_EQ(l.width(), fm.horizontalAdvance("Hello") + 12);
    EXPECT_EQ(l.height(), fm.height() + 3);
}

TEST(WrdLabel, LongCaptionWrapsIntoLinesThatFitTheLimit)
{
    TKQWrdLabel l;
    // Of the 100 pixels the margin takes 12, so the text of each line has 88.
    l.set_S_MaxLineWidth(100);
    const QString text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz";
    l.set_Caption(text);
    const QFontMetrics fm(l.Font());
    EXPECT_EQ(l.width(), 100);
    ASSERT_GT(l.lines().size(), 1);
    // Joining with nothing in between gives the text back, so breaking by characters neither drops
    // nor adds one.
    EXPECT_EQ(l.lines().join(QString()), text);
    for (int i = 0; i + 1 < l.lines().size(); ++i) {
        const QString& line = l.lines()[i];
        EXPECT_LE(fm.horizontalAdvance(line), 88);
        // as many characters as fit: one more would not
        EXPECT_GT(fm.horizontalAdvance(line + l.lines()[i + 1].left(1)), 88);
    }
    // The 3 extra pixels count for each line, not once for the label: three lines are 3 * (height
    // + 3) high.
    EXPECT_EQ(l.height(), l.lines().size() * (fm.height() + 3));
}

TEST(WrdLabel, CharacterWiderThanTheLimitIsNotSplitOff)
{
    QFont f;
    f.setPixelSize(40);
    const QFontMetrics fm(f);
    // a limit narrower than one "W": the rest of the text from it on is the last line
    const QStringList lines = TKQWrdLabel::wrapText("WWW", fm, fm.horizontalAdvance("W") - 1);
    EXPECT_EQ(lines, QStringList({"WWW"}));
    // An empty text gives one empty line, not an empty list.
    EXPECT_EQ(TKQWrdLabel::wrapText("", fm, 10), QStringList({""}));
}

// Lines break between words where the text has blanks (no "a / gree", no "stone / s"),
// a new line starts at "\n", a word wider than a line is broken by characters, and text
// without blanks still wraps by characters.
TEST(WrdLabel, WrapsAtWordBoundariesAndNewLines)
{
    QFont f;
    f.setPixelSize(14);
    const QFontMetrics fm(f);
    // The limit is measured to end inside a word, so filling lines by characters alone would cut
    // words here.
    const int limit = fm.horizontalAdvance("Do you agree with th");
    const QString text = "Your opponent asks to count the game. Do you agree? White gives Black 3.5 stones";
    const QStringList lines = TKQWrdLabel::wrapText(text, fm, limit);
    ASSERT_GT(lines.size(), 2);
    // The blank at a break belongs to neither line, so joining with one blank restores the text.
    EXPECT_EQ(lines.join(' '), text);
    for (const QString& line : lines) {
        EXPECT_LE(fm.horizontalAdvance(line), limit) << line.toStdString();
        EXPECT_FALSE(line.startsWith(' ') || line.endsWith(' ')) << line.toStdString();
    }

    // At 1000 pixels neither part needs wrapping, so the only break comes from the newline, which
    // is itself dropped.
    EXPECT_EQ(TKQWrdLabel::wrapText("White gives Black 3.5 stones\nBlack wins", fm, 1000),
              QStringList({"White gives Black 3.5 stones", "Black wins"}));

    const QString word = "Counterproductively";
    const QStringList broken = TKQWrdLabel::wrapText("a " + word, fm, fm.horizontalAdvance("Counter"));
    // The long word starts on its own line instead of filling up the one holding "a"; its pieces
    // then join without blanks.
    EXPECT_EQ(broken.first(), "a");
    EXPECT_EQ(broken.mid(1).join(QString()), word);

    const QString chinese = QString::fromUtf8("对方请求数子您同意吗对方请求数子您同意吗");
    // With a third of the text's width as the limit, no fewer than three lines can hold it.
    const QStringList cjk = TKQWrdLabel::wrapText(chinese, fm, fm.horizontalAdvance(chinese) / 3);
    EXPECT_GE(cjk.size(), 3);
    EXPECT_EQ(cjk.join(QString()), chinese);

    TKQWrdLabel l;
    l.set_Font(f);
    l.set_Caption("Short\nand a longer line");
    EXPECT_EQ(l.width(), fm.horizontalAdvance("and a longer line") + 12) << "the widest line, not the whole text";
}

TEST(WrdLabel, LabelNeverGivenACaptionShowsItsName)
{
    QWidget parent;
    auto* l = new TKQWrdLabel(&parent);
    l->setObjectName("Label_Note");
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    l->repaint();
    EXPECT_EQ(l->Caption(), "Label_Note");

    // A caption set and then emptied differs from one never set: the repaint must not put the
    // object name in its place.
    auto* set = new TKQWrdLabel(&parent);
    set->setObjectName("Label_Other");
    set->set_Caption("x");
    set->set_Caption("");
    set->show();
    set->repaint();
    EXPECT_EQ(set->Caption(), "");
}

struct TimeCase
{
    // The size is the number of fields counted from the seconds: 3 gives hours, minutes and
    // seconds, 2 drops the hours, 1 leaves the seconds alone.
    int seconds, size;
    const char* text;
};

TEST(TimeShow, TimeTexts)
{
    // 3909 is 1 h 5 min 9 s. With size 2 the hours are lost, so 3661 reads "01:01", and with size
    // 1 the seconds are not padded, so 75 reads "15". Hours run on past 99, and zero or less is a
    // plain "0" at either size tried.
    const TimeCase cases[] = {
        {3661, 3, "01:01:01"},    {3661, 2, "01:01"}, {3661, 1, "1"}, {3909, 3, "01:05:09"}, {43200, 3, "12:00:00"},
        {360001, 3, "100:00:01"}, {309, 2, "05:09"},  {75, 1, "15"},  {0, 3, "0"},           {-5, 2, "0"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(TKQTimeShow::timeText(c.seconds, c.size), c.text) << c.seconds << " size " << c.size;
}

TEST(TimeShow, FillFollowsTimeAndActivity)
{
    TKQTimeShow t;
    EXPECT_EQ(t.text(), "00:00:00");
    EXPECT_EQ(t.innerColor(), QColor(7, 66, 124)); // until the first time or repaint
    t.set_S_Time(3661);
    EXPECT_EQ(t.text(), "01:01:01");
    EXPECT_EQ(t.innerColor(), t.SColor_TmSup);
    t.set_S_Time(-5);
    EXPECT_EQ(t.text(), "0");
    // Only the text hides the sign; the stored time stays negative.
    EXPECT_EQ(t.S_Time(), -5);
    EXPECT_EQ(t.innerColor(), t.SColor_TmZero);
    // Coming down from 100 stores the 0 that the next call starts from. The -5 above was kept
    // because it followed a positive time.
    t.set_S_Time(100);
    t.set_S_Time(0);
    EXPECT_EQ(t.text(), "0");
    t.set_S_Time(-3); // zero to below zero changes nothing
    EXPECT_EQ(t.S_Time(), 0);
    t.set_S_Enabled(false);
    // The time is still 0 here, so the disabled colour takes precedence over the zero colour.
    EXPECT_EQ(t.innerColor(), t.SColor_SFalse);
}

TEST(TimeShow, TextSizeAcceptsOnlyOneToThree)
{
    TKQTimeShow t;
    // A size out of range is ignored, not clamped: -1 leaves the initial 3 instead of becoming 1.
    for (int bad : {0, 4, -1}) {
        t.set_S_TimeSize(bad);
        EXPECT_EQ(t.S_TimeSize(), 3);
    }
    t.set_S_TimeSize(2);
    t.set_S_Time(75);
    EXPECT_EQ(t.text(), "01:15");
}

TEST(ShapeControls, ShapeLabelPlacesItsCaption)
{
    TSShapeLabel l;
    l.resize(200, 40);
    // Qt holds back the resize event of a hidden widget until it is shown; once visible, the later
    // resize takes effect at once.
    l.show();
    l.set_Caption("Go");
    const QLabel* cap = l.Show_Label;
    EXPECT_EQ(cap->x(), (200 - cap->width()) / 2);
    EXPECT_EQ(cap->y(), (40 - cap->height()) / 2);
    l.set_S_Alignment(TSShapeLabel::taRightJustify); // right centres like centre
    EXPECT_EQ(cap->x(), (200 - cap->width()) / 2);
    l.set_S_Alignment(TSShapeLabel::taLeftJustify);
    EXPECT_EQ(cap->x(), 4);
    l.resize(200, 4); // a label taller than the control sits at the top
    EXPECT_EQ(cap->y(), 0);
}

TEST(ShapeControls, GroupFrameMovesWithTheFontNotTheCaption)
{
    TSShapeGroup g;
    g.resize(200, 100);
    g.show();
    const int top = g.Out_Shape->y();
    // The frame's top edge runs through the middle of the caption's height, which depends on the
    // font and not on the words.
    EXPECT_EQ(top, g.Show_Label->height() / 2);
    EXPECT_EQ(g.In_Shape->geometry(), g.Out_Shape->geometry().translated(1, 1));
    g.set_Caption("A caption");
    EXPECT_EQ(g.Out_Shape->y(), top);
    QFont big = g.Font();
    big.setPixelSize(30);
    g.set_Font(big);
    EXPECT_GT(g.Out_Shape->y(), top);
    // The last pixel is left for the inner shape, which sits one lower. With a label 20 high the
    // outer shape covers rows 10 to 98 and the inner one 11 to 99.
    EXPECT_EQ(g.Out_Shape->height(), 100 - g.Show_Label->height() / 2 - 1);
}

TEST(BevelButton, ColoursFollowTheMouseAndEnabling)
{
    QWidget parent;
    auto* b = new TSBevelButton(&parent);
    b->set_KQ_BBtnColor(Qt::blue);
    b->set_KQ_EnterColor(Qt::cyan);
    b->set_KQ_DownColor(Qt::darkBlue);
    b->set_KQ_Font(QFont(), Qt::white);
    parent.show();
    // The enter event is sent by hand, so the hover colour does not depend on where the real
    // pointer is.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(b, &e);
    EXPECT_EQ(b->currentColor(), QColor(Qt::cyan));
    QSignalSpy clicks(b, &TSBevelButton::OnClick);
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(b->currentColor(), QColor(Qt::darkBlue));
    EXPECT_TRUE(b->lowered());
    // released outside: normal colour, raised, no click
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(b->currentColor(), QColor(Qt::blue));
    EXPECT_FALSE(b->lowered());
    EXPECT_EQ(clicks.count(), 0);

    b->set_Enabled(false);
    // Disabling twice must not make grey the colour to go back to: enabling has to restore the
    // white set above.
    b->set_Enabled(false);
    EXPECT_EQ(b->fontColor(), QColor(192, 192, 192));
    b->set_Enabled(true);
    EXPECT_EQ(b->fontColor(), QColor(Qt::white));
    EXPECT_EQ(b->currentColor(), QColor(Qt::blue));
}

} // namespace
