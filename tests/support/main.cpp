#include "platform/runtime/PerRun.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Lets no test see what the one before it left in a static.
class FreshRunForEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { gearwick::resetPerRunValues(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunForEachTest);

    std::optional<QGuiApplication> application;
    if (!GTEST_FLAG_GET(list_tests))
        application.emplace(argc, argv);
    return RUN_ALL_TESTS();
}
