#pragma once

#include "standin/studio/catalogue/Choices.h"

namespace standin::studio {

struct SlotPlan {
    QString type;
    /// A new car wears the one in the folder "default"; a slot that has one cannot be left empty.
    std::vector<Choice> choices;
};

/// A car that is still to be photographed.
struct CarPlan {
    Car car; ///< Without slots, masks and pictures.
    Design design;
    std::vector<SlotPlan> slots;
    std::function<Packing(const QString& slot)> packing;

    int partCount() const;
};

/// The frames from head-on to tail-on, of which the others are mirror images.
std::vector<int> halfTurn();

/// Renders the layers of `plan` for `frames` and their mirror images, and reports every finished part.
Car photograph(const CarPlan& plan, const std::vector<int>& frames, const std::function<void()>& onPartDone);

} // namespace standin::studio
