#pragma once

#include <QString>

/// The service's names for the component types, materials and states that have rules of their own.
namespace gearwick {

namespace SlotName {
inline constexpr QLatin1StringView AEROGRAPHY{"aerography"};
/// The menu entry that stands for all slots.
inline constexpr QLatin1StringView ALL{"ALL"};
inline constexpr QLatin1StringView BLACK{"black"};
inline constexpr QLatin1StringView BODY{"body"};
inline constexpr QLatin1StringView DISKS{"disks"};
inline constexpr QLatin1StringView FRONT_BUMPER{"front_bumper"};
inline constexpr QLatin1StringView MASKS{"masks"};
inline constexpr QLatin1StringView NEON{"neon"};
inline constexpr QLatin1StringView PACKS{"packs"};
inline constexpr QLatin1StringView PODIUM{"podium"};
inline constexpr QLatin1StringView SHADOW{"shadow"};
inline constexpr QLatin1StringView SIDES{"sides"};
inline constexpr QLatin1StringView WINDOWS{"windows"};
inline constexpr QLatin1StringView WINGS{"wings"};
} // namespace SlotName

namespace MaterialName {
inline constexpr QLatin1StringView GLOSSY{"glossy"};
inline constexpr QLatin1StringView MATE{"mate"};
inline constexpr QLatin1StringView METAL{"metal"};
inline constexpr QLatin1StringView REDBLACK{"redblack"};
inline constexpr QLatin1StringView WHITE{"white"};
} // namespace MaterialName

namespace StateName {
inline constexpr QLatin1StringView LIGHTS{"lights"};
inline constexpr QLatin1StringView NEON{"neon"};
inline constexpr QLatin1StringView SHAVING{"shaving"};
} // namespace StateName

} // namespace gearwick
