#pragma once

#include <QJsonObject>
#include <QString>

#include <array>

namespace gearwick {

/// One language with its texts, by group and key. It is a value, and cheap to copy.
struct Language {
    static constexpr std::array CODES_SUPPORTING_EMBEDDED_FONT{"en-US", "ru-RU", "de-DE", "es-ES", "fr-FR",
                                                               "pt-PT", "az-AZ", "kk-KZ", "it-IT"};

    QString name;
    /// A locale code such as "en-US".
    QString code;
    QString shortname;
    /// Group name to (key to text). Empty for an entry of the language list and for the default language.
    QJsonObject dictionaries;

    /// The text of `key` in the group `category`. When it is missing or empty: the key, with its first three
    /// underscores turned into blanks.
    [[nodiscard]] QString translate(const QString& category, const QString& key) const;

    [[nodiscard]] static constexpr bool supportsEmbeddedFont() { return true; }

    /// The language of the alerts and of all code without a mediator. It has no texts until one is set.
    [[nodiscard]] static const Language& current();
    [[nodiscard]] static bool hasCurrent();
    static void setCurrent(Language language);

    bool operator==(const Language&) const = default;
};

} // namespace gearwick
