// What a board's kept picture is owed after each change, what a paint puts down and what
// drawing on part of the board owes, for the rules all three boards paint by.
#include "roomkit/boards/CKQOwedPicture.h"
#include "roomkit/test_case_name.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A board whose owed is a name ("A": the pieces of one position) and whose kept picture is
// the text of what was drawn into it: the owed over the empty board, then what was drawn on.
class TRecordingBoard
{
public:
    // The board's full redraw of what key says: the owed drawn only when not shown already.
    void redraw(const char* key, const char* owed)
    {
        if (!m_kept.shows(key))
            m_kept.owe(key, owed);
    }
    void emptyBoard(const char* bare, const char* owed) { m_kept.oweEmpty(bare, owed); }
    // What a paint puts down: the empty board and the owed straight, or the kept picture.
    QString paint(bool straightAllowed = true)
    {
        if (const QString* owed = m_kept.putStraight([&](const QString&) { return straightAllowed; }))
            return QStringLiteral("straight ") + *owed;
        settle();
        return m_picture;
    }
    void drawOn(const char* what)
    {
        settle();
        m_kept.forgetShown();
        m_picture += QStringLiteral("+") + what;
    }
    void forget() { m_kept.forget(); }
    void forgetShown() { m_kept.forgetShown(); }
    // The kept picture once it has what it is owed.
    QString settled()
    {
        settle();
        return m_picture;
    }
    int drawnWhole() const { return m_drawnWhole; }

private:
    void settle()
    {
        m_kept.settle([this](const QString& owed) {
            m_picture = owed;
            ++m_drawnWhole;
        });
    }
    TKQOwedPicture<QString> m_kept;
    QString m_picture = QStringLiteral("nothing");
    int m_drawnWhole = 0;
};

struct Step
{
    enum Op { Redraw, EmptyBoard, Paint, PaintNotStraight, DrawOn, Forget, ForgetShown } op;
    const char* key = "";
    const char* owed = "";
};

struct Case
{
    const char* name;
    std::vector<Step> steps;
    QStringList puts; // what each paint puts down, in order
    QString settled;  // the kept picture at the end
    int drawnWhole;   // how often the kept picture was drawn whole
};

class OwedPicture : public ::testing::TestWithParam<Case>
{};

TEST_P(OwedPicture, PaintsAndKeepsWhatItIsOwed)
{
    const Case& c = GetParam();
    TRecordingBoard board;
    QStringList puts;
    for (const Step& s : c.steps) {
        switch (s.op) {
        case Step::Redraw:
            board.redraw(s.key, s.owed);
            break;
        case Step::EmptyBoard:
            board.emptyBoard(s.key, s.owed);
            break;
        case Step::Paint:
            puts << board.paint();
            break;
        case Step::PaintNotStraight:
            puts << board.paint(false);
            break;
        case Step::DrawOn:
            board.drawOn(s.owed);
            break;
        case Step::Forget:
            board.forget();
            break;
        case Step::ForgetShown:
            board.forgetShown();
            break;
        }
    }
    EXPECT_EQ(puts, c.puts);
    EXPECT_EQ(board.settled(), c.settled);
    EXPECT_EQ(board.drawnWhole(), c.drawnWhole);
}

using S = Step;
const S kPaint{S::Paint};

INSTANTIATE_TEST_SUITE_P(
    Boards, OwedPicture,
    ::testing::Values(
        Case{"a full redraw is put straight on the screen, then kept",
             {{S::Redraw, "k1", "A"}, kPaint, kPaint},
             {"straight A", "A"},
             "A",
             1},
        Case{"a full redraw of what is shown draws nothing",
             {{S::Redraw, "k1", "A"}, kPaint, kPaint, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "A", "A"},
             "A",
             1},
        Case{"a full redraw of what is owed and not yet kept draws nothing",
             {{S::Redraw, "k1", "A"}, kPaint, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "A"},
             "A",
             1},
        Case{"another position owed before the first was kept is never drawn into the picture",
             {{S::Redraw, "k1", "A"}, kPaint, {S::Redraw, "k2", "B"}, kPaint, kPaint},
             {"straight A", "straight B", "B"},
             "B",
             1},
        Case{"a board that cannot put the owed straight shows the kept picture",
             {{S::Redraw, "k1", "A"}, {S::PaintNotStraight}, kPaint},
             {"A", "A"},
             "A",
             1},
        Case{"part drawn on: the picture gets what it is owed first",
             {{S::Redraw, "k1", "A"}, {S::DrawOn, "", "x"}, kPaint},
             {"A+x"},
             "A+x",
             1},
        Case{"part drawn on after the straight paint: the same full redraw is owed again",
             {{S::Redraw, "k1", "A"}, kPaint, {S::DrawOn, "", "x"}, kPaint, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "A+x", "straight A"},
             "A",
             2},
        Case{"the empty board waits: a full redraw of what is shown finds it there",
             {{S::Redraw, "k1", "A"}, kPaint, kPaint, {S::EmptyBoard, "e", "-"}, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "A", "A"},
             "A",
             1},
        Case{"the empty board waits: a paint shows it",
             {{S::Redraw, "k1", "A"}, kPaint, kPaint, {S::EmptyBoard, "e", "-"}, kPaint, kPaint},
             {"straight A", "A", "-", "-"},
             "-",
             2},
        Case{"the empty board waits: drawing on draws it first",
             {{S::Redraw, "k1", "A"}, kPaint, {S::EmptyBoard, "e", "-"}, {S::DrawOn, "", "x"}, kPaint},
             {"straight A", "-+x"},
             "-+x",
             1},
        Case{"the empty board waits: another full redraw is put straight",
             {{S::Redraw, "k1", "A"}, kPaint, kPaint, {S::EmptyBoard, "e", "-"}, {S::Redraw, "k2", "B"}, kPaint},
             {"straight A", "A", "straight B"},
             "B",
             2},
        Case{"the empty board on a picture that shows nothing known is owed as a full redraw",
             {{S::EmptyBoard, "e", "-"}, kPaint, kPaint},
             {"straight -", "-"},
             "-",
             1},
        Case{"the empty board on a picture that shows it draws nothing",
             {{S::EmptyBoard, "e", "-"}, kPaint, {S::EmptyBoard, "e", "-"}, kPaint, {S::Redraw, "e", "-"}, kPaint},
             {"straight -", "-", "-"},
             "-",
             1},
        Case{"an empty board without a key never shows a full redraw",
             {{S::EmptyBoard, "", "-"}, kPaint, {S::EmptyBoard, "", "-"}, kPaint},
             {"straight -", "straight -"},
             "-",
             1},
        Case{"forgotten: nothing is owed and the same full redraw is drawn again",
             {{S::Redraw, "k1", "A"}, kPaint, {S::Forget}, kPaint, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "nothing", "straight A"},
             "A",
             1},
        Case{"what is shown forgotten: what is owed stays owed",
             {{S::Redraw, "k1", "A"}, {S::ForgetShown}, kPaint, {S::Redraw, "k1", "A"}, kPaint},
             {"straight A", "straight A"},
             "A",
             1}),
    [](const auto& info) { return caseName(info.param.name); });

} // namespace
