/*
 * Checks how the global settings are replaced, refused and reset, and how the logger and GUID
 * depend on them or on chance. Replaced settings are shared by the whole process until the runtime
 * restarts, so tests compare with a copy taken beforehand or set the value they need.
 */
#include "model/core/Constants.h"

#include "com/utils/GUID.h"
#include "com/utils/Logger.h"
#include "support/RuntimeFixture.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using ConstantsTest = RuntimeFixture;

TEST_F(ConstantsTest, ReplacedSettingsLastForOneRun) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): what the settings were before the change
    const Constants builtIn = constants();
    Constants::replaceSettings(
        {{"isExport", !builtIn.isExport}, {"version1", 7}, {"SCRAMBLE_KEY_HEAD", QString("aB").repeated(16)}});
    EXPECT_NE(constants().isExport, builtIn.isExport);
    EXPECT_EQ(constants().version1, 7);
    // The 32 hex digits, in mixed case, become 16 bytes of 0xab.
    EXPECT_EQ(constants().SCRAMBLE_KEY_HEAD, QByteArray(16, '\xab'));
    EXPECT_EQ(constants().API_URL_api, builtIn.API_URL_api);

    restartRuntime();
    EXPECT_EQ(constants().isExport, builtIn.isExport);
}

TEST_F(ConstantsTest, ABadSettingIsNamedWithoutItsValueAndChangesNothing) {
    // Wrong texts contain "secret" so that a leaked value can be found in the message. The search
    // heeds case, so the key TW_CONSUMER_SECRET does not trip it.
    const std::pair<QString, QJsonValue> cases[] = {
        {"noSuchKey", "secret"},
        {"STAGE_WIDTH", 1},
        {"isExport", "secret"},
        {"version0", 1.5},
        {"version0", -1},
        {"TW_CONSUMER_SECRET", 5},
        {"SCRAMBLE_MASK", "00ff00"},
        {"VK_API_ID", QJsonValue()},
        {"SCRAMBLE_KEY_HEAD", QString(32, '0') + "secret"},
    };
    for (const auto& [key, value] : cases) {
        try {
            // A good setting travels with the bad one. QJsonObject keeps its keys sorted and
            // AD_SERVER_URL comes first, so settings applied one by one would already have changed
            // it when the bad one throws.
            Constants::replaceSettings({{"AD_SERVER_URL", "changed"}, {key, value}});
            ADD_FAILURE() << "Accepted " << qPrintable(key);
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(key.toStdString()));
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("secret")));
        }
        EXPECT_NE(constants().AD_SERVER_URL, "changed");
    }
}

TEST_F(ConstantsTest, AStageWidthWithoutABannerGetsTheSmallest) {
    EXPECT_EQ(Constants::FLURRY_ADS_BANNER_SIZES(736).width, 468);
    EXPECT_EQ(Constants::FLURRY_ADS_BANNER_SIZES(400).scale, 0.9);
}

TEST_F(ConstantsTest, TheLoggerRecordsOnlyWhenRemoteLoggingIsOn) {
    QStringList lines;
    Logger::logger() = {lifetime(), [&](const char*, const QString& message, const char*) { lines += message; }};
    for (const bool on : {false, true}) {
        Constants::replaceSettings({{"REMOTE_LOGGING", on}});
        Logger::startSession("Test");
        Logger::e("load", std::runtime_error(on ? "on" : "off"), "Test");
        Logger::endSession("Test");
        Logger::i("after the session", "Test");
    }
    // Of four log calls one is kept: the error logged with the setting on and the session open.
    // Its line joins the label "load", " error:" and the exception's text.
    EXPECT_EQ(lines, QStringList{"load error:on"});
}

TEST(GUIDTest, IdentifiersAreGroupedAndDiffer) {
    EXPECT_TRUE(GUID::create().contains(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")));
    EXPECT_NE(GUID::create(), GUID::create());
}

} // namespace
} // namespace gearwick::test
