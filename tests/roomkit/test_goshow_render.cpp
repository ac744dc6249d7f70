// Renders of the Go board, written to build/tests/goshow/ to be looked at: 19, 13 and
// 9 lines at two sizes with stones, the last-move mark, numbers, labels, counting
// marks with dead stones, the territory estimate and the hover stone.
#include "roomkit/test_goshow_support.h"
#include "support/KQPlainGoBoard.h"
#include "support/KQShot.h"

#include <QWidget>

namespace {

// The rows of kScenes fill these fields by position, so a new field order here needs each row
// changed too.
struct Scene
{
    // Both the picture's file name and the test's suffix, so it must be unique and keep to
    // letters, digits and underscores, as gtest demands.
    const char* name;
    int road;
    int panel;
    bool coordinates;
    int markLast;
    // Column then row, counted from 'a' with no letter skipped: "pd" is x 15, y 3. Single spaces
    // only, since an empty part would be indexed out of range.
    const char* moves; // "dd pp dp ..." SGF points, black first
    enum Extra { None, Labels, Counting, Territory } extra;
};

// Counting and Territory rows must end with the two dead stones. On 9 lines black walls column 3
// and white column 5, then hh (7, 7) lands on white's side and bb (1, 1) on black's.
const Scene kScenes[] = {
    {"go19_large", 19, 800, true, 0, "pd dp pq dd qk nc pf fq cn jq qn kc cf fc ch jd oq po", Scene::Labels},
    {"go19_small", 19, 420, false, 1, "pd dp pq dd qk nc pf fq cn jq qn kc", Scene::None},
    {"go13_large", 13, 800, true, 1,
     "fa ha fb hb fc hc fd hd fe he ff hf fg hg fh hh fi hi fj hj fk hk fl hl fm hm kk cc", Scene::Counting},
    {"go13_small", 13, 420, false, 0, "dd jj dj jd gg ge eg cg", Scene::Labels},
    {"go9_large", 9, 800, true, 2, "da fa db fb dc fc dd fd de fe df ff dg fg dh fh di fi hh bb", Scene::Territory},
    {"go9_small", 9, 420, false, 0, "da fa db fb dc fc dd fd de fe df ff dg fg dh fh di fi hh bb", Scene::Counting},
};

class GoShowRender : public ::testing::TestWithParam<Scene>
{};

TEST_P(GoShowRender, WritesAPicture)
{
    const Scene s = GetParam();
    QWidget panel;
    panel.resize(s.panel + 20, s.panel + 3);
    TKQFakeShowHost host;
    TKQPlainGoBoard mng(&panel, goShowRes(), s.road);
    mng.set_Host(&host);
    mng.Mark_Last = s.markLast;
    if (s.coordinates)
        mng.draw_boardcod();
    mng.Ctrl_Show->draw_AllStones(*mng.Logic_Board, mng.Mark_Last);
    const QStringList pts = QString::fromLatin1(s.moves).split(QLatin1Char(' '));
    int col = 1;
    for (const QString& p : pts) {
        EXPECT_EQ(mng.game_StepOne(p.at(0).unicode() - 'a', p.at(1).unicode() - 'a', col), 1) << p.toStdString();
        // Alternates the colours: 3 - 1 is 2, 3 - 2 is 1.
        col = 3 - col;
    }
    switch (s.extra) {
    case Scene::Labels:
        mng.Ctrl_Show->Draw_AddChrt(s.road / 2 + 1, 2, QLatin1Char('A'));
        mng.Ctrl_Show->Draw_AddChrt(s.road / 2 + 2, 3, QLatin1Char('B'));
        mng.Ctrl_Show->Draw_AddNum(2, s.road / 2 + 1, 1);
        mng.mouse_X = s.road / 2;
        mng.mouse_Y = s.road / 2 + 2;
        break;
    case Scene::Counting:
        mng.Logic_Board->calc_Start();
        // The last two stones, each inside the other side's area, are marked dead.
        for (qsizetype i = pts.size() - 2; i < pts.size(); ++i)
            mng.Logic_Board->clear_CalcDead(pts.at(i).at(0).unicode() - 'a', pts.at(i).at(1).unicode() - 'a');
        mng.show_DeadCalc();
        break;
    case Scene::Territory: {
        const QList<int> r = mng.orbit_calc();
        // A wrong size ends the test before the indexes below run past the list. Each side has 9
        // wall stones and one stray, hence 10; each wall closes off 3 columns of 9 points, 27,
        // above the 20 asked for.
        ASSERT_EQ(r.size(), 6);
        EXPECT_EQ(r[0] + r[4], 10); // black stones on the board, live and dead
        EXPECT_EQ(r[1] + r[5], 10);
        EXPECT_EQ(r[4], 1) << "the black stone inside white's side";
        EXPECT_EQ(r[5], 1) << "the white stone inside black's side";
        EXPECT_GT(r[2], 20);
        EXPECT_GT(r[3], 20);
        break;
    }
    case Scene::None:
        // The one scene without an extra has 19 lines; on 9 lines this point would lie off the
        // board.
        mng.mouse_X = 10;
        mng.mouse_Y = 10;
        mng.Is_BlackTurn = false;
        break;
    }
    const QImage img = mng.Ctrl_Show->compose_Image(true);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(kqShotIfAsked(img, QStringLiteral("goshow/") + QLatin1String(s.name) + QStringLiteral(".png")));
}

INSTANTIATE_TEST_SUITE_P(Boards, GoShowRender, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
