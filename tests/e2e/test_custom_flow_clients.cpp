// A series match from its creation to its start, between whole clients through the
// local server: the organiser creates it with the wizard from the hall's menu, two
// users open its information dialog from the contest area and register one a side,
// the organiser closes the registration and starts the contest from his console, the
// server pairs the two sides and the organiser opens the game's room for both players.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CustomFlowClients : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contestReady = 1;
        startServer(o);
    }
    const TKQLocalCustom::TContest* contest() const
    {
        for (const TKQLocalCustom::TContest& c : server->custom().contests())
            if (c.name == QLatin1String("Spring Series"))
                return &c;
        return nullptr;
    }
    bool waitServer(const std::function<bool(const TKQLocalCustom::TContest&)>& holds) const
    {
        return QTest::qWaitFor(
            [&] {
                const TKQLocalCustom::TContest* c = contest();
                return c && holds(*c);
            },
            8000);
    }
    // The dialog's refresh button pressed until its state holds part.
    static bool infoHas(TKQE2EClient& c, const QString& part)
    {
        return QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("csminfo refresh"));
                c.send(QStringLiteral("csminfo state"));
                return c.waitFor(QStringLiteral("csminfo "), 500).contains(part);
            },
            8000);
    }
    static bool consoleHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("csm state"), QStringLiteral("csm "), part);
    }
};

} // namespace

TEST_F(CustomFlowClients, ASeriesMatchIsCreatedJoinedFromTheAreaStartedAndItsRoomOpened)
{
    auto ann = client(QStringLiteral("ann"));
    auto bob = client(QStringLiteral("bob"));
    auto cat = client(QStringLiteral("cat"));

    // The organiser's wizard, from the hall's custom-contest menu.
    ann->send(QStringLiteral("csm create Spring Series"));
    ASSERT_TRUE(waitServer([](const TKQLocalCustom::TContest& c) { return c.type == 11; })) << ann->all().toStdString();
    const QString id = contest()->id;
    EXPECT_EQ(contest()->owner, QLatin1String("ann"));

    // Bob and cat open its information dialog from the area's custom list and register,
    // bob on the first side, cat on the second.
    int side = 1;
    for (TKQE2EClient* c : {bob.get(), cat.get()}) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("csminfo open Spring Series"));
                c->send(QStringLiteral("csminfo state"));
                return c->waitFor(QStringLiteral("csminfo "), 500).contains(QStringLiteral("id=") + id);
            },
            8000))
            << c->id.toStdString() << "\n"
            << c->all().toStdString();
        c->send(QStringLiteral("csminfo register %1").arg(side));
        const QString who = c->id;
        ASSERT_TRUE(waitServer([&](const TKQLocalCustom::TContest& k) {
            for (const TKQLocalCustom::TUser& u : k.users)
                if (u.id == who)
                    return u.side == side;
            return false;
        })) << c->all().toStdString();
        ++side;
    }
    // Cat's refresh shows one registrant a side.
    EXPECT_TRUE(infoHas(*cat, QStringLiteral("sides=1/1 "))) << cat->all().toStdString();

    // The organiser starts the contest from his console.
    ann->send(QStringLiteral("csm open"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("games=0 "))) << ann->all().toStdString();
    // The registration closed first (each pressed again while the console still loads).
    for (const char* button : {"csm close", "csm begin"})
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                ann->send(QLatin1String(button));
                QTest::qWait(300);
                const TKQLocalCustom::TContest* c = contest();
                return c && (QLatin1String(button) == QLatin1String("csm close") ? !c->regOpen : c->stage == 3);
            },
            8000))
            << button << "\n"
            << ann->all().toStdString();
    // The server pairs the sides as the contest starts; the console shows the game, the
    // organiser opens its room and it opens for both players.
    ASSERT_TRUE(waitServer([](const TKQLocalCustom::TContest& c) { return c.now.size() == 1; }));
    EXPECT_EQ(contest()->now[0].a.id, QLatin1String("bob"));
    EXPECT_EQ(contest()->now[0].b.id, QLatin1String("cat"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("games=1 "))) << ann->all().toStdString();
    ann->send(QStringLiteral("csm rooms"));
    ASSERT_FALSE(ann->waitFor(QStringLiteral("note")).isEmpty()) << ann->all().toStdString();
    ann->send(QStringLiteral("note ok"));
    for (TKQE2EClient* c : {bob.get(), cat.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    EXPECT_GT(contest()->now[0].rmid, 0);
}
