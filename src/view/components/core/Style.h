#pragma once

#include "platform/display/Rgb.h"

namespace gearwick {

/// The names of the embedded fonts, as text formats use them.
namespace Font {
inline constexpr auto ARIAL = "Arial";
inline constexpr auto OPEN_SANS_SEMI_BOLD = "OpenSansSemiBold";
inline constexpr auto CURSIVE = "monotypecursiva";
} // namespace Font

/// The colours that more than one view uses.
namespace Color {
inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb BLACK = 0x000000;
/// Confirming and primary buttons.
inline constexpr Rgb ACCENT = 0xED3F25;
inline constexpr Rgb SECONDARY_BUTTON = 0xB2BDC1;
inline constexpr Rgb CHROME = 0x222728;
inline constexpr Rgb PANEL = 0xEAEAEA;
inline constexpr Rgb FORM_BACKGROUND = 0x262D2F;
/// The titles on drawer handles and pop-up tabs.
inline constexpr Rgb TAB_TITLE = 0x6A7275;
inline constexpr Rgb CIRCLE_BUTTON_TEXT = 0xC0C2C2;
} // namespace Color

class DisplayObject;

inline constexpr double DIMMED_ALPHA = 0.5;
/// How far the label of a form title or a field title starts left of the line or box below it. The label's text is
/// inset by as much, so that the words start flush with that edge.
inline constexpr double TITLE_OUTSET = 3;

/// An available control is opaque and takes touches; an unavailable one is dimmed and lets them through.
void setAvailable(DisplayObject& control, bool available);

} // namespace gearwick
