#pragma once

#include "platform/display/Sprite.h"

namespace gearwick {

class CarView;

/// Holds the car view of the garage's details screen, and exchanges it for an empty one by sliding the two sideways.
/// Taps on its cars select nothing.
class CarSlider : public Sprite {
public:
    enum class From { Left = -1, Right = 1 };

    /// `progressHandler` hears from the newest car view only.
    explicit CarSlider(Callback<void(double)> progressHandler);

    /// The newest one. Another screen may take it as its own child; the slider then leaves it alone.
    [[nodiscard]] const std::shared_ptr<CarView>& carView() const { return m_carView; }
    void layout(QSizeF size, double carY);

    [[nodiscard]] bool isSliding() const { return m_leavingView != nullptr; }
    /// Does nothing during a slide. By the time of `done` the old view is disposed.
    void slide(From side, Callback<void()> done);

private:
    void addCarView();
    void place(const std::shared_ptr<CarView>& view) const;

    Callback<void(double)> m_progressHandler;
    std::shared_ptr<CarView> m_carView;
    std::shared_ptr<CarView> m_leavingView;
    QSizeF m_size{0, 0};
    double m_carY = 0;
};

} // namespace gearwick
