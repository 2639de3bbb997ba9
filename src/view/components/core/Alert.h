#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/TextFormat.h"

namespace gearwick {

class Button;

/// What all alerts share: a panel that fades in on top of the stage, centred, and is gone for good after its fade-out.
/// A toast lets touches through. A box has a row of buttons, and an invisible layer around it whose touch hides it.
class Alert : public Control {
public:
    /// The least height of a toast.
    static constexpr double MIN_HEIGHT = 100;
    /// The time-out of an alert that stays until it is hidden.
    static constexpr Seconds NO_TIMEOUT{-1};

    /// Hiding an alert again does nothing.
    virtual void hide() { fadeOut(); }
    [[nodiscard]] bool isHiding() const { return m_hiding; }
    /// True for a toast, false for a box.
    [[nodiscard]] bool simpleAlert() const { return m_simpleAlert; }

protected:
    static constexpr double PADDING = 10;

    /// Without a width, a toast is 100 wide and a box 200.
    explicit Alert(bool simple, std::optional<double> width = {});

    /// The button calls hide() and then `handler`. Buttons stand from left to right in the order of these calls.
    void addButton(const QString& title, Rgb color, Callback<void(bool)> handler, bool result);
    void present(Seconds hideTimeout);
    void fadeOut();

    [[nodiscard]] TextFormat messageFormat() const;
    [[nodiscard]] double contentWidth() const { return actualWidth() - 2 * PADDING; }
    /// The height that holds content of this height, and the buttons.
    [[nodiscard]] virtual double heightFor(double contentHeight) const;
    /// Takes its height, lays out the panel and the buttons and centres itself. Returns where the content starts.
    double layoutAround(double contentHeight);
    [[nodiscard]] DisplayObject& background() const { return *m_background; }

private:
    void addOutsideLayer();
    void layoutButtons();

    bool m_simpleAlert;
    bool m_hiding = false;
    std::shared_ptr<DisplayObject> m_background;
    std::vector<std::shared_ptr<Button>> m_buttons;
    std::shared_ptr<DisplayObject> m_outsideLayer;
};

} // namespace gearwick
