#pragma once

#include "model/core/Json.h"

#include <functional>
#include <memory>
#include <vector>

namespace gearwick {

/// The base of the parsers that turn the entries of a JSON list into records.
template <typename Record>
class Parser {
public:
    using Records = std::vector<std::shared_ptr<Record>>;
    using ObjectHandler = std::function<void(const std::shared_ptr<Record>&)>;

    virtual ~Parser() = default;

    /// The record of one entry; `key` is its index or member name. Throws `ParseError` for a malformed entry.
    virtual std::shared_ptr<Record> parseObject(const QJsonValue& /*value*/, const QString& /*key*/) const {
        return nullptr;
    }

    /// The records of all members of an array or object; none when `objects` is absent. Throws `ParseError`.
    Records parseObjects(const QJsonValue& objects, const ObjectHandler& objectHandler = {}) const {
        Records records;
        const auto add = [&](const QJsonValue& value, const QString& key) {
            records.push_back(parseObject(value, key));
            if (objectHandler)
                objectHandler(records.back());
        };
        if (objects.isObject()) {
            const QJsonObject members = objects.toObject();
            for (auto member = members.begin(); member != members.end(); ++member)
                add(member.value(), member.key());
        } else {
            const QJsonArray entries = json::list(objects);
            for (qsizetype index = 0; index < entries.size(); ++index)
                add(entries[index], QString::number(index));
        }
        return records;
    }
};

} // namespace gearwick
