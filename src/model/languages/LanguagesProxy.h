#pragma once

#include "model/core/ServiceProxy.h"
#include "model/languages/Language.h"

#include <map>
#include <optional>
#include <vector>

namespace gearwick {

/// Loads the list of languages and the texts of one language.
class LanguagesProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "LanguagesProxy";

    explicit LanguagesProxy(std::shared_ptr<HttpClient> httpClient);

    /// The English name of a supported code; empty for any other.
    [[nodiscard]] static QString LANG_NAMES(const QString& code);
    /// The device's language when it is supported, else "en-US".
    [[nodiscard]] static QString defaultLanguageCode();
    /// The language of that code, without texts.
    [[nodiscard]] static Language defaultLanguage();
    /// The service's path of a language's texts.
    [[nodiscard]] static QString translationsPath(const QString& code);

    /// The list, without texts; empty until it has loaded.
    [[nodiscard]] const std::vector<Language>& languages() const { return m_languages; }
    /// The loaded language of that code, else its entry in the list.
    [[nodiscard]] std::optional<Language> getLanguage(const QString& code) const;
    /// The language of that code as the response cache holds it from an earlier run, without a name.
    [[nodiscard]] std::optional<Language> cachedLanguage(const QString& code) const;

    /// Sends LANGUAGES_LOADED or LANGUAGES_LOADING_FAILED.
    void loadLanguages();
    /// Loads the texts for `language.code`, checks the service's version, and sends LANGUAGE_LOADED or
    /// LANGUAGE_LOADING_FAILED. Sends neither when the version is refused, or when a later call comes first.
    void loadLanguage(const Language& language);

private:
    [[nodiscard]] std::optional<Language> keepTranslation(const Language& entry, const HttpResult& result);

    std::vector<Language> m_languages;
    std::map<QString, Language> m_loadedByCode;
    Scope m_translationLoad{lifetime()};
};

} // namespace gearwick
