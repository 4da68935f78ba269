#!/usr/bin/env bash
# QTest's checking macros (QVERIFY, QCOMPARE, QTRY_*) report to QTest's own log and return
# quietly: inside a GoogleTest test a failed one passes. Tests wait with QTest::qWaitFor and
# check with EXPECT_* and ASSERT_* instead.
set -euo pipefail
found=$(grep -rnE '\b(QVERIFY|QCOMPARE|QTRY_[A-Z_]*)\s*\(' "$1" --include='*.cpp' --include='*.h' || true)
if [ -n "$found" ]; then
    echo "QTest's checks do not fail a GoogleTest test; use EXPECT_*/ASSERT_* with QTest::qWaitFor:"
    echo "$found"
    exit 1
fi
