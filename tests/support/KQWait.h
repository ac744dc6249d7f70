#pragma once
// Waiting in a test. QTest's QTRY_ macros report a failure to QTest's own log and return
// from the function, so under GoogleTest a wait that ran out would pass unseen. These
// wait the same way (events are handled meanwhile) and fail the test through GoogleTest.
#include <QTest>
#include <gtest/gtest.h>

// Waits up to ms milliseconds for expr to hold.
#define KQ_WAIT_TRUE(expr, ms)                                                                                         \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(expr); }, ms)) << "waited " << (ms) << " ms for: " #expr

// Waits up to ms milliseconds for actual to equal expected; a failure shows both.
#define KQ_WAIT_EQ(actual, expected, ms)                                                                               \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, ms)) { /* the check below says how */             \
        }                                                                                                              \
        ASSERT_EQ(actual, expected) << "after waiting " << (ms) << " ms";                                              \
    } while (false)
