#pragma once

namespace gearwick {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor, DestinationAlpha };

/// How drawn pixels combine with those below: source x `source` + destination x `destination`, on premultiplied
/// colours. Any pair of factors is a mode.
struct BlendMode {
    BlendFactor source;
    BlendFactor destination;

    bool operator==(const BlendMode&) const = default;
    /// Whether a fully transparent source leaves the destination as it is.
    [[nodiscard]] constexpr bool keepsUnderTransparent() const {
        return destination == BlendFactor::One || destination == BlendFactor::OneMinusSourceAlpha;
    }
    /// Whether a source without colour, transparent or black, leaves the colour of the destination as it is.
    [[nodiscard]] constexpr bool keepsUnderBlack() const { return destination == BlendFactor::One; }

    static const BlendMode NORMAL;
    static const BlendMode ADD;
    /// Erases the destination where the source is opaque.
    static const BlendMode MASK_INVERTED;
    /// Puts the source in the place of the destination.
    static const BlendMode COPY;
};

inline constexpr BlendMode BlendMode::NORMAL{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendMode BlendMode::ADD{BlendFactor::One, BlendFactor::One};
inline constexpr BlendMode BlendMode::MASK_INVERTED{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendMode BlendMode::COPY{BlendFactor::One, BlendFactor::Zero};

} // namespace gearwick
