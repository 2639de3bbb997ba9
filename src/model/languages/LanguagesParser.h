#pragma once

#include "model/core/Parser.h"
#include "model/languages/Language.h"

namespace gearwick {

/// Reads the entries of the language list.
class LanguagesParser final : public Parser<Language> {
public:
    std::shared_ptr<Language> parseObject(const QJsonValue& value, const QString& key) const override;
};

} // namespace gearwick
