#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace gearwick {

/// A named 24-bit colour. Slots share one colour object on purpose: changing its value recolours all of them.
struct PartColor {
    /// As a slot colour: the pictures are drawn as they are.
    static constexpr std::uint32_t UNTINTED = 0xFFFFFF;
    /// White paint, kept one step away from `UNTINTED`. Also the value of the custom colour.
    static constexpr std::uint32_t WHITE = 0xFEFFFF;
    static constexpr std::uint32_t NO_COLOR = 0xEEEEEE;

    /// A new colour named "color".
    static std::shared_ptr<PartColor> withValue(std::uint32_t value);
    /// A new no-colour marker.
    static std::shared_ptr<PartColor> noColor();
    /// A new no-colour marker of the value `UNTINTED`, as bare metal has.
    static std::shared_ptr<PartColor> untinted();
    /// A new entry that stands for the colour picker in a palette.
    static std::shared_ptr<PartColor> customColor();

    /// The value of a colour as it travels: hexadecimal text without "#". Unreadable text is black.
    static std::uint32_t valueFromText(const QString& hexadecimal);
    /// The value under which a paint of the service is held.
    static constexpr std::uint32_t asPaint(std::uint32_t value) { return value == UNTINTED ? WHITE : value; }

    std::shared_ptr<PartColor> copy() const { return std::make_shared<PartColor>(*this); }

    QString name;
    std::uint32_t value = 0;
    bool isCustom = false;
    bool isNoColor = false;
};

} // namespace gearwick
