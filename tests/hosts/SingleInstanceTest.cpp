/*
 * Checks how launches on one folder agree on a single instance. The later launch goes through
 * std::async, so the test can meanwhile pump the first one's loop or destroy it.
 */
#include "hosts/desktop/SingleInstance.h"

#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

#include <QFileInfo>

#include <future>

namespace gearwick::test {
namespace {

class SingleInstanceTest : public RuntimeFixture {
protected:
    std::future<bool> launchAnother(const QStringList& arguments) {
        return std::async([this, arguments] { return SingleInstance(temporaryPath()).claimOrHandOver(arguments); });
    }
};

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsUrlOverAPrivateSocket) {
    SingleInstance first(temporaryPath());
    ASSERT_TRUE(first.claimOrHandOver({}));
    // Another folder has an instance of its own.
    EXPECT_TRUE(SingleInstance(temporaryPath("storage")).claimOrHandOver({}));

    // The quote, the accented letter and the line break must arrive unchanged.
    const QStringList url{"vk1://authorize#a=\"é\n"};
    auto secondRuns = launchAnother(url);
    std::optional<QStringList> received;
    first.listen({lifetime(), [&](const QStringList& arguments) { received = arguments; }});
    ASSERT_TRUE(pumpUntil([&] { return received.has_value(); }));

    EXPECT_EQ(received, url);
    EXPECT_FALSE(secondRuns.get());
    const QFileInfo socket(QString::fromUtf8(*files().read(temporaryPath("instance.lock"))));
    ASSERT_TRUE(socket.exists());
    // On Linux, connecting to a socket file takes write permission.
    EXPECT_FALSE(socket.permissions().testAnyFlags(QFile::WriteGroup | QFile::WriteOther));
}

TEST_F(SingleInstanceTest, ALaunchThatMeetsALeavingInstanceTakesOver) {
    auto first = std::make_unique<SingleInstance>(temporaryPath());
    ASSERT_TRUE(first->claimOrHandOver({}));
    first->listen({});
    auto secondRuns = launchAnother({"a://b"});
    // Nobody pumps the first instance's loop, so the URL is not taken. Once that instance is gone,
    // the second claims the folder and answers true.
    first.reset();
    EXPECT_TRUE(secondRuns.get());
}

} // namespace
} // namespace gearwick::test
