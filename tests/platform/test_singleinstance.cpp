/*
 * Checks that a name has one owner at a time and that a refused newcomer can ask the running owner
 * to come forward. Each test draws a fresh name, so it cannot clash with a running program or
 * another test run. The owner has to acquire and then listen before a newcomer's request can reach
 * it.
 */
#include "platform/CKQSingleInstance.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
QString uniqueName()
{
    return QStringLiteral("KQTEST") + QUuid::createUuid().toString(QUuid::Id128);
}
} // namespace

TEST(SingleInstance, SecondOwnerIsRefusedUntilTheFirstReleases)
{
    const QString name = uniqueName();
    TKQSingleInstance first(name, QStringLiteral("TKQGoUpdtForm"), QStringLiteral("/opt/kq/KQGoUpGrade"));
    TKQSingleInstance second(name, QStringLiteral("TZRMForm"), QStringLiteral("/opt/kq/KQGo"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(first.tryAcquire()); // taking it again is harmless
    EXPECT_FALSE(second.tryAcquire());
    first.release();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(SingleInstance, RaiseReachesOnlyTheSameProgramAndWindowKind)
{
    const QString name = uniqueName();
    const QString kind = QStringLiteral("TKQGoUpdtForm");
    TKQSingleInstance owner(name, kind, QStringLiteral("/opt/kq/KQGoUpGrade"));
    ASSERT_TRUE(owner.tryAcquire());
    ASSERT_TRUE(owner.listen());
    QSignalSpy raised(&owner, &TKQSingleInstance::raiseRequested);

    struct Case
    {
        QString kind, path;
        bool found;
    } cases[] = {
        {kind, QStringLiteral("/opt/kq/KQGoUpGrade"), true},
        {kind, QStringLiteral("/elsewhere/KQGoUpGrade"), false},                    // another folder
        {QStringLiteral("TZRMForm"), QStringLiteral("/opt/kq/KQGoUpGrade"), false}, // the client's window
    };
    for (const Case& c : cases) {
        TKQSingleInstance later(name, c.kind, c.path);
        EXPECT_FALSE(later.tryAcquire());
        EXPECT_EQ(later.raiseRunning(500), c.found) << c.path.toStdString();
    }
    // wait() runs the event loop and succeeds only if a signal arrives during it, so the request
    // is still to be delivered here. The count of 1 then shows that the two mismatched newcomers
    // raised nothing.
    ASSERT_TRUE(raised.wait(2000));
    EXPECT_EQ(raised.count(), 1);
}
