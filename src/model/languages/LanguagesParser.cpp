#include "model/languages/LanguagesParser.h"

namespace gearwick {

std::shared_ptr<Language> LanguagesParser::parseObject(const QJsonValue& value, const QString& /*key*/) const {
    const QJsonObject entry = json::object(value);
    const QString name = json::text(entry["name"]);
    return std::make_shared<Language>(Language{.name = name.isEmpty() ? "N/A" : name,
                                               .code = json::text(entry["code"]),
                                               .shortname = json::text(entry["shortname"])});
}

} // namespace gearwick
