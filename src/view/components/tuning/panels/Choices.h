#pragma once

#include <QString>

#include <memory>

// The payloads with which the panels report what the user has chosen.

namespace gearwick {

class PartMaterial;
class PartSlot;
struct PartColor;

struct ColorChoice {
    std::shared_ptr<PartColor> selectedColor;
};

struct MaterialChoice {
    std::shared_ptr<PartMaterial> selectedMaterial;
    std::shared_ptr<PartSlot> partSlot;
};

struct StateChoice {
    /// The name of the state; empty for none.
    QString selectedState;
};

struct SuspensionChoice {
    int suspension = 0;
};

} // namespace gearwick
