/*
 * Tests how languages are listed, loaded, cached and chosen, and how the settings that name the
 * current one are stored. Server answers are scripted per path, and a test replaces one by calling
 * `answer` again before it loads. `restart` begins a new run on the same storage, which separates
 * what is kept on disk from what was only in memory. A load first asks the server for its version,
 * and a refused version shows a box in place of any notification.
 */
#include "model/languages/LanguagesProxy.h"

#include "../ScriptedService.h"
#include "model/core/Constants.h"
#include "model/core/StoreWrites.h"
#include "model/settings/SettingsProxy.h"
#include "model/users/UserStore.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/KeyValueStore.h"

#include <QDateTime>
#include <QDir>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LanguagesProxyTest : public ScriptedService {
protected:
    // These defaults let a German load succeed. The empty path is the version check, which every
    // load makes, and the other holds the texts.
    LanguagesProxyTest() {
        answer("GET", "", R"({"version":"1.0.0"})");
        answer("GET", "translations/de-DE", R"({"mob_alertsAndOverlays":{"loading":"Laden"}})");
    }

    QStringList loadGerman() {
        // Name and code come from the caller; the scripted answer holds only texts.
        proxy<LanguagesProxy>().loadLanguage({.name = "Deutsch", .code = "de-DE"});
        return outcome();
    }
};

TEST(LanguageTest, AMissingTextIsItsKeyWithThreeBlanks) {
    // "odd" is a number where a group of texts belongs, and must act like a missing group.
    const Language language{.dictionaries{{"group", QJsonObject{{"yes", "Ja"}, {"an_empty", ""}}}, {"odd", 5}}};
    EXPECT_EQ(language.translate("group", "yes"), "Ja");
    // An empty text counts as missing, so its key is shown instead.
    EXPECT_EQ(language.translate("group", "an_empty"), "an empty");
    EXPECT_EQ(language.translate("odd", "yes"), "yes");
    // Only the first three underscores become blanks; the fourth stays.
    EXPECT_EQ(language.translate("missing", "a_b_c_d_e"), "a b c d_e");
}

TEST_F(LanguagesProxyTest, TheDefaultLanguageFollowsTheDevice) {
    // An unlisted region falls back by language for "ru-GB" but to English for "de-AT". A bare
    // "en" is kept as it is and has no name.
    const std::array<const char*, 3> cases[] = {
        {"de-DE", "de-DE", "German"}, {"ru-GB", "ru-RU", "Russian"}, {"de-AT", "en-US", "English"}, {"en", "en", ""},
        {"", "en-US", "English"},
    };
    for (const auto& [locale, code, name] : cases) {
        restart(DeviceFacts{.locale = locale});
        EXPECT_EQ(LanguagesProxy::defaultLanguage(), (Language{.name = name, .code = code})) << locale;
    }
}

TEST_F(LanguagesProxyTest, SettingsAreFixedAtTheFirstReadAndOutlastTheRun) {
    restart(DeviceFacts{.locale = "fr-FR"});
    // This read has a side effect: it stores "fr-FR" as the chosen language. That is why the
    // Italian device of the next run changes nothing.
    EXPECT_FALSE(proxy<SettingsProxy>().currentSettings().autoscrollEnabled);
    restart(DeviceFacts{.locale = "it-IT"});
    EXPECT_EQ(proxy<SettingsProxy>().currentSettings().selectedLanguageCode, "fr-FR");

    proxy<SettingsProxy>().update({true, "kk-KZ"});
    restart();
    EXPECT_TRUE(proxy<SettingsProxy>().currentSettings().autoscrollEnabled);
    // Looks into the store directly, so a change of store name or key shows up here even if the
    // proxy still reads its own data.
    EXPECT_EQ(runtime().store("settingsSharedObject_1").member("settings", "test"), "kk-KZ");
}

TEST_F(LanguagesProxyTest, SettingsThatTheDiskRefusesAreReportedOnceAndNotShown) {
    // A folder in the place of its file makes the store refuse every write.
    ASSERT_TRUE(QDir().mkpath(temporaryPath("storage/stores/settingsSharedObject_1.sqlite")));
    restart();
    int reports = 0;
    StoreWrites::failureHandler = {lifetime(), [&] { ++reports; }};
    // The same refused update is made twice, and only the first may be reported.
    for (const bool autoscroll : {true, true}) {
        EXPECT_FALSE(proxy<SettingsProxy>().update({autoscroll, "kk-KZ"}));
        // A refused update must not leak into the shown settings, or they would differ from the
        // disk until the next start.
        EXPECT_FALSE(proxy<SettingsProxy>().currentSettings().autoscrollEnabled);
        EXPECT_NE(proxy<SettingsProxy>().currentSettings().selectedLanguageCode, "kk-KZ");
    }
    EXPECT_EQ(reports, 1);

    // Once a write has gone through, the next refusal is news again.
    runtime().store("another").setValue("written", true);
    // A successful write to any store is enough to arm the report again, not just one to the store
    // that failed.
    EXPECT_TRUE(StoreWrites::flush(runtime().store("another")));
    EXPECT_FALSE(proxy<SettingsProxy>().update({true, "kk-KZ"}));
    EXPECT_EQ(reports, 2);
}

TEST_F(LanguagesProxyTest, TheListFillsGapsAndSurvivesAnUnreadableSuccessor) {
    answer("GET", "regions/langs",
           R"({"langs":[{"code":"de-DE","name":"Deutsch","shortname":"DE"},{"code":"xx","shortname":null}]})");
    proxy<LanguagesProxy>().loadLanguages();
    EXPECT_THAT(outcome(), ElementsAre("LanguagesLoaded"));
    // A missing name becomes "N/A", and a null short name becomes an empty one.
    EXPECT_THAT(model->lastBody(Notifications::LANGUAGES_LOADED).languages,
                ElementsAre(Language{"Deutsch", "de-DE", "DE"}, Language{"N/A", "xx"}));

    // In turn: no JSON, no object, no array of languages, and an array in which one bad entry
    // spoils the whole list.
    for (const char* body : {"<html>", "[]", R"({"langs":3})", R"({"langs":[{"code":"ok"},7]})"}) {
        answer("GET", "regions/langs", body);
        proxy<LanguagesProxy>().loadLanguages();
        EXPECT_THAT(outcome(), ElementsAre("LanguagesLoadingFailed")) << body;
    }
    // The first list still answers, and "ok" from the last refused list was not taken over.
    EXPECT_EQ(proxy<LanguagesProxy>().getLanguage("de-DE").value().shortname, "DE");
    EXPECT_FALSE(proxy<LanguagesProxy>().getLanguage("ok"));
}

TEST_F(LanguagesProxyTest, TextsAreFetchedAgainOnlyAfterFourHours) {
    EXPECT_FALSE(proxy<LanguagesProxy>().cachedLanguage("de-DE"));
    EXPECT_THAT(loadGerman(), ElementsAre("LanguageLoaded"));
    const Language german = model->lastBody(Notifications::LANGUAGE_LOADED).language;
    EXPECT_EQ(german.name, "Deutsch");
    EXPECT_EQ(proxy<LanguagesProxy>().getLanguage("de-DE"), german);
    // The text for "loading" is also copied into a store of its own, apart from the other texts.
    EXPECT_EQ(runtime().store("loadingStringForCurrentLanguageSharedObject").value("string"), "Laden");

    restart();
    EXPECT_EQ(proxy<LanguagesProxy>().cachedLanguage("de-DE").value().dictionaries, german.dictionaries);
    // An age of -24 h puts the last check a day into the future, as after a clock was set back,
    // and does not trigger a request.
    const std::pair<std::chrono::milliseconds, int> requestsByAge[] = {{-24h, 0}, {4h - 1min, 0}, {4h + 1ms, 1}};
    for (const auto& [age, requests] : requestsByAge) {
        userStore().setValue("dateAndTimeOfLastCheckTranslate", QDateTime::currentMSecsSinceEpoch() - age.count());
        server.clearRequests();
        EXPECT_THAT(loadGerman(), ElementsAre("LanguageLoaded"));
        EXPECT_EQ(server.requestCount("/api/v1/translations/*"), requests);
        // The version is asked for even when the texts come from the cache.
        EXPECT_EQ(server.requestCount("/api/v1/"), 1);
        // Holds for the oldest age too, so a successful fetch renews the time of the last check.
        EXPECT_FALSE(proxy<UsersProxy>().needCheckTranslate());
    }
}

TEST_F(LanguagesProxyTest, UnreadableTextsFailAndDoNotCountAsARefresh) {
    for (const auto& response : {TestServer::Response{.status = 500}, PORTAL_PAGE, {.body = "[]"}, {.body = "null"}}) {
        answer("GET", "translations/de-DE", response);
        EXPECT_THAT(loadGerman(), ElementsAre("LanguageLoadingFailed"));
        // The check stays due, so the next load asks the server again.
        EXPECT_TRUE(proxy<UsersProxy>().needCheckTranslate());
    }
}

TEST_F(LanguagesProxyTest, OnlyAnotherMajorOrMinorVersionIsRefused) {
    // The third number is ignored, so "1.0.99" passes. A version that is not text in three parts
    // is let through, as are answers without one, but "x.0.0" has three parts and its first does
    // not match.
    const std::pair<const char*, bool> cases[] = {
        {R"({"version":"1.0.99"})", true},
        {R"({"version":"0.9.0"})", false},
        {R"({"version":"1.2.0"})", false},
        {R"({"version":"x.0.0"})", false},
        {R"({"version":"2.0"})", true},
        {R"({"version":[2]})", true},
        {"{}", true},
        {"<html>", true},
    };
    for (const auto& [body, passes] : cases) {
        // The box of a refused case stays in the model and would make the next passing case fail.
        model->finalBox.reset();
        answer("GET", "", body);
        EXPECT_EQ(loadGerman(), passes ? QStringList{"LanguageLoaded"} : QStringList()) << body;
        EXPECT_EQ(model->finalBox.has_value(), !passes) << body;
    }
}

TEST_F(LanguagesProxyTest, TheUpdateBoxLeadsToThePlatformsStore) {
    answer("GET", "", R"({"version":"2.0.0"})");
    EXPECT_THAT(loadGerman(), IsEmpty());
    // The language itself remains known although its texts were not loaded.
    EXPECT_TRUE(proxy<LanguagesProxy>().getLanguage("de-DE"));
    ASSERT_TRUE(model->finalBox);
    EXPECT_EQ(model->finalBox->text, "Please, update application!");

    model->finalBox->onButton();
    EXPECT_THAT(browser->openedUrls, IsEmpty()) << "No language has a link yet";
    // The box was made before these links existed. That its button now opens one shows that the
    // link is looked up at the press.
    Language::setCurrent({.dictionaries{
        {"mob_settings", QJsonObject{{"appleStoreUrl", "https://a/"}, {"googlePlayUrl", "https://g/"}}}}});
    model->finalBox->onButton();
    // With the second flag set, the same button switches to the Apple link.
    Constants::setDeviceFlags(false, true);
    model->finalBox->onButton();
    EXPECT_THAT(browser->openedUrls, ElementsAre("https://g/", "https://a/"));
}

} // namespace
} // namespace gearwick::test
