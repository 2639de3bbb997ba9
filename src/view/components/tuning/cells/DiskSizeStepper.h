#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class Button;

/// A wheel's size between a minus and a plus button, one above the other. It sends CHANGE after each step of the user.
class DiskSizeStepper : public Control {
public:
    DiskSizeStepper();

    [[nodiscard]] int curRadius() const { return m_curRadius; }
    void setRange(int radius, int minSize, int maxSize);
    /// Whether there is more than one size.
    [[nodiscard]] bool offersChoice() const { return m_minSize != m_maxSize; }

private:
    std::shared_ptr<Button> addButton(const QString& textureName, double height);
    void changeRadius(int step);
    void refresh();

    int m_curRadius = 15;
    int m_minSize = 0;
    int m_maxSize = 0;
    std::shared_ptr<Button> m_minus;
    std::shared_ptr<Button> m_sizeLabel;
    std::shared_ptr<Button> m_plus;
};

} // namespace gearwick
