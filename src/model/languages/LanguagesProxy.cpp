/*
 * Fetches the language list and the texts of single languages, and keeps both in memory.
 * `loadLanguages` fills `m_languages`, whose entries carry no texts; `loadLanguage` fetches the
 * dictionaries of one language, and `keepTranslation` files them in `m_loadedByCode`.
 * `getLanguage` reads both stores, while `cachedLanguage` goes to the HTTP response cache and
 * changes neither. Results are announced by notifications, those for a single language only after
 * `UsersProxy` has answered the version check.
 */
#include "model/languages/LanguagesProxy.h"

#include "model/Notifications.h"
#include "model/core/StoreWrites.h"
#include "model/core/http/HttpClient.h"
#include "model/languages/LanguagesParser.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/KeyValueStore.h"

#include <algorithm>

namespace gearwick {
namespace {

constexpr auto FALLBACK_CODE = "en-US";

/// Keeps the word for "loading" where it can be had before any translation is.
void storeLoadingText(const Language& language) {
    KeyValueStore& store = runtime().store("loadingStringForCurrentLanguageSharedObject");
    store.setValue("string", language.translate("mob_alertsAndOverlays", "loading"));
    StoreWrites::flush(store);
}

} // namespace

LanguagesProxy::LanguagesProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

QString LanguagesProxy::LANG_NAMES(const QString& code) {
    static const QHash<QString, QString> names{
        {"en-US", "English"},       {"ru-RU", "Russian"}, {"de-DE", "German"},
        {"es-ES", "Spanish"},       {"fr-FR", "French"},  {"pt-PT", "Portuguese"},
        {"az-AZ", "Azeri (Latin)"}, {"kk-KZ", "Kazakh"},  {"it-IT", "Italian"}};
    return names.value(code);
}

QString LanguagesProxy::defaultLanguageCode() {
    const QString& locale = runtime().device().locale;
    // The mapping comes before the check, so a device set to "ru-GB" is judged, and answered, as
    // "ru-RU".
    const QString code = locale == "ru-GB" ? "ru-RU" : locale;
    const auto& supported = Language::CODES_SUPPORTING_EMBEDDED_FONT;
    // A piece of a code, such as "en", counts too.
    const bool accepted = !code.isEmpty() && QStringList(supported.begin(), supported.end()).join('|').contains(code);
    return accepted ? code : FALLBACK_CODE;
}

Language LanguagesProxy::defaultLanguage() {
    const QString code = defaultLanguageCode();
    return {.name = LANG_NAMES(code), .code = code};
}

QString LanguagesProxy::translationsPath(const QString& code) {
    return pathOf("translations", code) + "?tags=mobile";
}

std::optional<Language> LanguagesProxy::getLanguage(const QString& code) const {
    // The loaded copy goes first because it has dictionaries; the list entry of the same code has
    // none.
    if (const auto loaded = m_loadedByCode.find(code); loaded != m_loadedByCode.end())
        return loaded->second;
    if (const auto listed = std::ranges::find(m_languages, code, &Language::code); listed != m_languages.end())
        return *listed;
    return std::nullopt;
}

std::optional<Language> LanguagesProxy::cachedLanguage(const QString& code) const {
    // The key has to be the URL that `loadLanguage` requests, so both build it with
    // `translationsPath`. Changing the path in one place only would make this lookup miss.
    const auto text = httpClient().httpCache().load(HttpClient::urlForPath(translationsPath(code)));
    const auto texts = text ? json::parse(*text) : std::nullopt;
    if (!texts || !texts->isObject())
        return std::nullopt;
    return Language{.code = code, .dictionaries = texts->toObject()};
}

void LanguagesProxy::loadLanguages() {
    const auto onAnswer = [this](const HttpResult& result) {
        const bool loaded = readAnswer(result, [this](const QJsonValue& answer) {
            // The entries are parsed in full before the old list is cleared, so a failure while
            // reading them leaves `m_languages` as it was.
            const auto entries = LanguagesParser().parseObjects(json::required(answer["langs"], "the languages"));
            m_languages.clear();
            for (const auto& entry : entries)
                m_languages.push_back(*entry);
        });
        if (loaded)
            sendNotification(Notifications::LANGUAGES_LOADED, {m_languages});
        else
            sendNotification(Notifications::LANGUAGES_LOADING_FAILED);
    };
    httpClient().getPathCached("regions/langs?formobile=true", {}, HttpCachePolicy::INTERNET_FIRST,
                               {lifetime(), onAnswer});
}

void LanguagesProxy::loadLanguage(const Language& language) {
    // Read once and captured, so the cache policy of the request and the later `checkedTranslate`
    // call rest on the same decision.
    const bool refresh = retrieveProxy<UsersProxy>().needCheckTranslate();
    const auto onAnswer = [this, language, refresh](const HttpResult& result) {
        const auto onVersion = [this, language, refresh, result](bool versionPasses) {
            // The texts are kept even if the version is then refused; only the notifications
            // depend on `versionPasses`. `checkedTranslate` is called only after a successful
            // load, so a failed refresh is not reported as done.
            const auto loaded = keepTranslation(language, result);
            if (loaded && refresh)
                retrieveProxy<UsersProxy>().checkedTranslate();
            if (!versionPasses)
                return;
            if (loaded)
                sendNotification(Notifications::LANGUAGE_LOADED, {*loaded});
            else
                sendNotification(Notifications::LANGUAGE_LOADING_FAILED);
        };
        // Uses the scope that `renew` opened for this load, so a later `loadLanguage` call also
        // silences a version check still under way.
        retrieveProxy<UsersProxy>().getVersion({m_translationLoad.lifetime(), onVersion});
    };
    httpClient().getPathCached(translationsPath(language.code), {},
                               refresh ? HttpCachePolicy::INTERNET_FIRST : HttpCachePolicy::CACHE_FIRST,
                               {m_translationLoad.renew(), onAnswer});
}

std::optional<Language> LanguagesProxy::keepTranslation(const Language& entry, const HttpResult& result) {
    // Starts from the name and code alone, so dictionaries that `entry` already had are not mixed
    // with the new ones. An unreadable answer returns before `m_loadedByCode` or the stored
    // loading text is touched.
    Language language{.name = entry.name, .code = entry.code};
    const bool readable = readAnswer(result, [&](const QJsonValue& answer) {
        language.dictionaries = json::object(json::required(answer, "the texts"));
    });
    if (!readable)
        return std::nullopt;
    m_loadedByCode[language.code] = language;
    storeLoadingText(language);
    return language;
}

} // namespace gearwick
