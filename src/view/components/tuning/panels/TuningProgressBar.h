#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class Scale3Image;

/// The thin bar that shows how far the car's pictures have loaded. It shows itself, and fades out once it is full.
class TuningProgressBar : public Control {
public:
    TuningProgressBar();

    /// From 0 to 1; it is -1 until the first value comes.
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);
    /// Shows the progress of a load: 1 at most, and never less than before once the bar is nearly full. 0 starts over.
    void report(double progress);

protected:
    void draw() override;

private:
    void reveal();

    double m_progress = -1;
    std::shared_ptr<Scale3Image> m_background;
    std::shared_ptr<Scale3Image> m_fill;
    Scope m_fade{lifetime()};
};

} // namespace gearwick
