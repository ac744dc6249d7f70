// The texts and choices of the user information dialog.
#include "CKQLobbyTestKit.h"
#include "core/CKQGoLogicDef.h"
#include "lobby/CKQUserCardText.h"

#include <gtest/gtest.h>

namespace {
// Checks the helpers of KQUserCardText that turn raw user data into the texts and picture indexes
// of the dialog. The tests that need wording build their own TKQLobbyServices from this dictionary
// and then compare finished strings, so an entry changed here must be changed in the expectations
// too. The helpers take plain values and are called without a dialog, which lets most cases stand
// in tables.
const QString kLang = QStringLiteral("[USER]\nUSIF_CLRIF_NGMSJLSTSCR=Last %1% games\nUSER_PSNOT=Not online\n"
                                     "USIF_CLRIF_CNTCPRD_GO=Go titles\nUSIF_CLRIF_CNTCPRD_CC=CC titles\n"
                                     "USER_PSWAIT=Waiting\n[ROOM]\nROOM_GMREPY=Replay\n"
                                     "[ZRCONTEST]\nZRCNT_USSCOR_NOTINI_CP=Not set up\n");

// The default type string is a plain user. A 1 in the fifth place makes the manager of the id
// test, and a 1 in the last place the contest manager.
TKQGoUserInfo user(const char* id, const char* nick, const char* type = "000000")
{
    TKQGoUserInfo u;
    u.user_id = QString::fromLatin1(id);
    u.user_nickname = QString::fromLatin1(nick);
    u.user_typestr = QString::fromLatin1(type);
    return u;
}
} // namespace

// Who sees the id, and how much of it.
TEST(UserCardText, ShownIdByViewer)
{
    TKQLobbyServices lang(kLang);
    TKQGoUserInfo own = user("me.x", "Me");
    const TKQGoUserInfo cntmng = user("boss", "Boss", "000001");
    const TKQGoUserInfo mng = user("mng", "Mng", "000010");
    const struct
    {
        const char* what;
        const TKQGoUserInfo* viewer;
        const char *usid, *usnick;
        // An empty optional means that the id is not shown at all, which is a different answer
        // from an empty text.
        std::optional<QString> shown;
    } cases[] = {
        {"another user to a plain user", &own, "u1.s", "U1", std::nullopt},
        {"oneself by id, suffix cut", &own, "me.x", "Other", QStringLiteral("me")},
        {"oneself by nickname", &own, "zz", "Me", QStringLiteral("zz")},
        {"no current user", nullptr, "u1.s", "U1", std::nullopt},
        {"another user to a manager, suffix cut", &mng, "u1.s", "U1", QStringLiteral("u1")},
        {"another user to a contest manager, whole", &cntmng, "u1.s", "U1", QStringLiteral("u1.s")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQUserCardText::shownId(QString::fromLatin1(c.usid), QString::fromLatin1(c.usnick), c.viewer),
                  c.shown)
            << c.what;
}

TEST(UserCardText, ScoreHintAndChampionships)
{
    TKQLobbyServices lang(kLang);
    // With the flag false the score of 1500 is ignored and the fixed text appears.
    EXPECT_EQ(KQUserCardText::scoreText(false, 1500, 0), QStringLiteral("Not set up"));
    EXPECT_EQ(KQUserCardText::scoreText(true, 1500, 1),
              QStringLiteral("1500 < ") + get_ScrLevelShowStrByScore(1500, 1) + QStringLiteral(" >"));
    EXPECT_EQ(KQUserCardText::lastCountHint(15), QStringLiteral("Last 15 games"));
    // The label shows the sum of the five counts: 1 + 2 + 0 + 4 + 5 = 12. The first argument
    // changes the wording and leaves the total alone.
    const qint32 chp[5] = {1, 2, 0, 4, 5};
    EXPECT_EQ(KQUserCardText::championshipLabel(0, chp), QStringLiteral("Go titles【 12 】"));
    EXPECT_EQ(KQUserCardText::championshipLabel(1, chp), QStringLiteral("CC titles【 12 】"));
}

// Result ids of the last games: only the first 20, empty frames up to the game count.
TEST(UserCardText, LastResults)
{
    const QList<qint32> E = {};
    // Each digit becomes an id and a character such as x counts as 0, so "21x" with 5 games gives
    // 2, 1, 0 and two frames of -1. A game count below the text length cuts nothing: "2121" with 2
    // keeps four ids. A count of 40 still stops at 20 frames.
    const struct
    {
        const char* nowsc;
        qint32 maxct;
        QList<qint32> ids;
    } cases[] = {
        {"21x", 5, {2, 1, 0, -1, -1}},   {"2121", 2, {2, 1, 2, 1}},
        {"", 3, {-1, -1, -1}},           {"", 0, E},
        {"", 40, QList<qint32>(20, -1)}, {"2222222222222222222211", 30, QList<qint32>(20, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQUserCardText::resultIds(QString::fromLatin1(c.nowsc), c.maxct), c.ids) << c.nowsc;
}

TEST(UserCardText, CountryGroupPositionAndActivity)
{
    TKQLobbyServices lang(kLang);
    // Ids 100 to 399 map to id - 100, so 399 gives 299; the neighbours 99 and 400 give -1.
    const std::pair<qint32, qint32> countries[] = {{99, -1}, {100, 0}, {399, 299}, {400, -1}, {0, -1}};
    for (const auto& [id, idx] : countries)
        EXPECT_EQ(KQUserCardText::countryIndex(id), idx) << id;
    // The stored picture number is one-based: 5 of 5 gives index 4. Zero, or a number above the
    // count, means no logo (-1).
    const struct
    {
        qint32 imgidx, count, logo;
    } logos[] = {{0, 5, -1}, {1, 5, 0}, {5, 5, 4}, {6, 5, -1}, {1, 0, -1}};
    for (const auto& c : logos)
        EXPECT_EQ(KQUserCardText::groupLogoIndex(c.imgidx, c.count), c.logo) << c.imgidx;
    // Pairs of server id and name. An id that is missing from the list and an empty id both read
    // as not online.
    const QList<QPair<QString, QString>> servers = {{QStringLiteral("7"), QStringLiteral("East")},
                                                    {QStringLiteral("9"), QStringLiteral("West")}};
    EXPECT_EQ(KQUserCardText::positionName(QStringLiteral("9"), servers), QStringLiteral("West"));
    EXPECT_EQ(KQUserCardText::positionName(QStringLiteral("8"), servers), QStringLiteral("Not online"));
    EXPECT_EQ(KQUserCardText::positionName(QString(), {}), QStringLiteral("Not online"));
    // The inner braces fill UserPos_Info in the order its fields are declared, so reordering those
    // fields would silently change these cases. With 3 in the third place the icon is 9 plus the
    // second value.
    const struct
    {
        UserPos_Info p;
        qint32 icon;
    } icons[] = {{{1, 0, 21, 1}, 18}, {{1, 1, 22, 1}, 19}, {{1, 0, 3, 1}, 9}, {{1, 1, 3, 1}, 10}, {{1, 2, 3, 1}, 11}};
    for (const auto& c : icons)
        EXPECT_EQ(KQUserCardText::positionIcon(c.p), c.icon) << c.p.uspos_roomtype << "/" << c.p.uspos_chesstype;
    EXPECT_EQ(KQUserCardText::activityText(1), QStringLiteral("Waiting"));
    EXPECT_EQ(KQUserCardText::activityText(5), QStringLiteral("Replay"));
    EXPECT_TRUE(KQUserCardText::activityText(0).isEmpty());
    EXPECT_TRUE(KQUserCardText::activityText(6).isEmpty());
}
