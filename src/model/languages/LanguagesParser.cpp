/*
 * Turns one entry of the service's language list into a `Language` that has no dictionaries yet.
 */
#include "model/languages/LanguagesParser.h"

namespace gearwick {

std::shared_ptr<Language> LanguagesParser::parseObject(const QJsonValue& value, const QString& /*key*/) const {
    const QJsonObject entry = json::object(value);
    const QString name = json::text(entry["name"]);
    auto language = std::make_shared<Language>();
    // Only the name gets a substitute; a missing code or shortname is not replaced here.
    language->name = name.isEmpty() ? "N/A" : name;
    language->code = json::text(entry["code"]);
    language->shortname = json::text(entry["shortname"]);
    return language;
}

} // namespace gearwick
