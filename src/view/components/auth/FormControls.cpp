/*
 * Makes, wires, labels and places form controls without keeping any state: the caller owns what
 * field() and submitButton() return and passes the controls back by reference.
 */
#include "view/components/auth/FormControls.h"

#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace gearwick::FormControls {

std::shared_ptr<TextInputView> field(const QString& name) {
    auto view = std::make_shared<TextInputView>();
    view->setName(name);
    view->setWidth(WIDTH);
    return view;
}

std::shared_ptr<MultilingualButton> submitButton(const QString& name, const QString& label) {
    auto button = ButtonFactory::defaultButton(label, Color::ACCENT);
    button->setName(name);
    button->setWidth(WIDTH);
    return button;
}

void moveOnEnter(TextInputView& field, TextInputView& next) {
    // Tied to the lifetime of the next field, because the callback holds a reference to it.
    field.fun_enterPress = {next.lifetime(), [&next] { next.textInput().setFocus(); }};
}

void onSubmit(TextInputView& lastField, Button& button, const Callback<void()>& submit) {
    button.addEventListener(Button::TRIGGERED, submit.lifetime(), [submit] { submit(); });
    lastField.fun_enterPress = {button.lifetime(), [&lastField, &button, submit] {
                                    // The return key goes past the button, so this check makes it
                                    // obey the button's state too.
                                    if (!button.touchable())
                                        return;
                                    lastField.textInput().clearFocus();
                                    submit();
                                }};
}

void setTitle(TextInputView& field, const QString& title, const Language& language) {
    field.setTitle(title.toUpper());
    field.updateWithLanguage(language);
}

void setLabel(MultilingualButton& button, const QString& label, const Language& language) {
    button.setLabel(label);
    button.updateWithLanguage(language);
}

QString withAccent(const QString& plain, const QString& accented) {
    // A single arg() call fills all three places in one pass, so a %1 or %2 within a translated
    // text stays as it is.
    return QString(R"(%1 <font color="%2">%3</font>)").arg(plain, QColor(Color::ACCENT).name().toUpper(), accented);
}

double leftEdge(double screenWidth) {
    // Rounded down to a whole coordinate: a width of 375 gives 87, not 87.5.
    return std::floor((screenWidth - WIDTH) / 2);
}

void placeBelow(DisplayObject& control, const DisplayObject& above, double gap) {
    control.setPosition(above.x(), std::round(above.y() + above.height() + gap));
}

double gapScale(double gapsHeight, double room) {
    constexpr double LEAST_SCALE = 0.3;
    // With gaps of 77, a room of 38.5 gives 0.5, a room of 100 gives 1, and a room of 10 or a
    // negative one gives 0.3. The callers pass constant sums above zero, which the division needs.
    return std::clamp(room / gapsHeight, LEAST_SCALE, 1.0);
}

} // namespace gearwick::FormControls
