#pragma once

#include "platform/runtime/Callback.h"

#include <QString>

#include <memory>

namespace gearwick {

class Button;
class DisplayObject;
struct Language;
class MultilingualButton;
class TextInputView;

/// The controls that the sign-in forms have in common, and the way in which they work together.
namespace FormControls {

inline constexpr double WIDTH = 200;
/// The usual room between two controls.
inline constexpr double GAP = 20;

[[nodiscard]] std::shared_ptr<TextInputView> field(const QString& name);
/// The red button that sends a form.
[[nodiscard]] std::shared_ptr<MultilingualButton> submitButton(const QString& name, const QString& label = {});

/// Makes the return key in `field` move on to `next`.
void moveOnEnter(TextInputView& field, TextInputView& next);
/// Calls `submit` for a tap on `button`, and for the return key in `lastField` while the button takes touches.
void onSubmit(TextInputView& lastField, Button& button, const Callback<void()>& submit);

/// Titles are written in capitals.
void setTitle(TextInputView& field, const QString& title, const Language& language);
void setLabel(MultilingualButton& button, const QString& label, const Language& language);
/// HTML in which `accented` follows `plain` in red.
[[nodiscard]] QString withAccent(const QString& plain, const QString& accented);

/// The left edge of a form on a screen of this width.
[[nodiscard]] double leftEdge(double screenWidth);
/// Puts `control` below `above`, with their left edges in line.
void placeBelow(DisplayObject& control, const DisplayObject& above, double gap = GAP);
/// The factor, 1 at most, by which gaps of this total height shrink to fit into `room`. They never close entirely: a
/// form that is still too tall scrolls.
[[nodiscard]] double gapScale(double gapsHeight, double room);

} // namespace FormControls

} // namespace gearwick
