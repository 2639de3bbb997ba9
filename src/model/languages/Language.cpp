/*
 * Holds the current language for the run and looks up its texts, falling back to a readable form
 * of the key.
 */
#include "model/languages/Language.h"

#include "platform/runtime/PerRun.h"

namespace gearwick {
namespace {

constexpr int UNDERSCORES_TO_BLANK = 3;

PerRun<Language> currentLanguage;
PerRun<bool> currentLanguageSet{false};

// "a_b_c_d_e" becomes "a b c d_e"; a key with fewer underscores ends the loop early.
QString textFromKey(QString key) {
    for (int count = 0; count < UNDERSCORES_TO_BLANK && key.contains('_'); ++count)
        key[key.indexOf('_')] = ' ';
    return key;
}

} // namespace

QString Language::translate(const QString& category, const QString& key) const {
    // A missing group or key yields an empty string here, just like an empty text.
    const QString text = dictionaries[category][key].toString();
    return text.isEmpty() ? textFromKey(key) : text;
}

const Language& Language::current() {
    return currentLanguage;
}

bool Language::hasCurrent() {
    return currentLanguageSet;
}

void Language::setCurrent(Language language) {
    currentLanguage = std::move(language);
    currentLanguageSet = true;
}

} // namespace gearwick
