#pragma once

#include "platform/controls/Control.h"
#include "view/components/tuning/panels/Choices.h"

#include <array>

namespace gearwick {

class Image;
class Scale3Image;

/// The screw that raises and lowers the car. Its height stands for the suspension; a drag changes the height and leaves
/// the bottom edge where it is.
class TuningSuspensionControl : public Control {
public:
    /// Sent at every step of a drag. It bubbles.
    static constexpr EventType<SuspensionChoice> SUSPENSION_CHANGED{"SuspensionChanged"};

    static constexpr int MAX_HEIGHT = 100;
    static constexpr int MIN_HEIGHT = 36;

    TuningSuspensionControl();

    /// What the shortest and the tallest screw stand for.
    [[nodiscard]] int minSuspension() const { return m_minSuspension; }
    [[nodiscard]] int maxSuspension() const { return m_maxSuspension; }
    /// Takes the car's range. A larger suspension lowers the car, so `max` becomes the value of the shortest screw.
    void setMinMaxSuspension(int min, int max);

    /// From MIN_HEIGHT to MAX_HEIGHT. With equal bounds the screw rests in the middle.
    [[nodiscard]] int heightForSuspension(int suspension) const;
    /// The negation of the value that heightForSuspension() maps to `height`.
    [[nodiscard]] int suspensionForHeight(int height) const;

    [[nodiscard]] QRectF touchRect() const override;

protected:
    void draw() override;

private:
    struct Drag {
        int touchId = 0;
        int startHeight = 0;
    };

    void handleTouch(const TouchEvent& event);
    void dragTo(int wantedHeight);
    [[nodiscard]] double range() const { return static_cast<double>(m_maxSuspension) - m_minSuspension; }

    int m_minSuspension = -15;
    int m_maxSuspension = 15;
    std::shared_ptr<Scale3Image> m_screw;
    std::array<std::shared_ptr<Image>, 4> m_lines;
    std::optional<Drag> m_drag;
};

} // namespace gearwick
