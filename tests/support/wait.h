#pragma once

// Waiting for an event-driven condition inside a GoogleTest body. Qt's
// QTRY_ macros report through QTest and return quietly here, so a timeout
// would pass; this fails the test instead.
#include <QTest>
#include <gtest/gtest.h>

#define TARVIO_ASSERT_SOON(cond, ms) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, ms)) << "never became true: " #cond
