#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace gearwick {

class Part;
class PartSlot;

/// The slots and parts of a car in the middle of a parse: read, but not yet configured or selected.
struct CarComponents {
    std::map<QString, std::shared_ptr<PartSlot>> slotsByType;
    /// Components and masks.
    std::map<QString, std::shared_ptr<Part>> partsById;
    std::optional<QString> bodyId;
};

} // namespace gearwick
