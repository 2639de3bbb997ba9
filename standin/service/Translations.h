#pragma once

#include <QJsonObject>
#include <QString>

#include <array>

namespace standin {

struct Language {
    const char* code;
    const char* name;
};

inline constexpr std::array<Language, 3> LANGUAGES{{{"en-US", "English"}, {"ru-RU", "Русский"}, {"de-DE", "Deutsch"}}};

/// One text in every language, in the order of `LANGUAGES`.
using Text = std::array<const char*, LANGUAGES.size()>;

/// The place in `LANGUAGES` of the language with the same first two letters; English for all others.
std::size_t languageIndex(const QString& code);

/// Every text that the app reads, by group and key.
QJsonObject translations(std::size_t language);

} // namespace standin
