#pragma once

#include "support/Pixels.h"
#include "support/StageDriver.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace gearwick::test {

/// A test with a started, black stage. An error that reaches the uncaught-error handlers fails it, unless the test
/// takes it.
class StageFixture : public testing::Test, public StageDriver {
protected:
    explicit StageFixture(QSize screenSize = {480, 320}, int contentScale = 1);
    ~StageFixture() override;

    /// For the test's own listeners and tweens.
    [[nodiscard]] Lifetime lifetime() { return m_scope.lifetime(); }
    [[nodiscard]] QStringList takeUncaughtErrors() { return std::exchange(m_uncaughtErrors, {}); }

private:
    QStringList m_uncaughtErrors;
    Scope m_scope;
};

} // namespace gearwick::test
