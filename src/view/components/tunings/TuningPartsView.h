#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"

namespace gearwick {

class Car;
class ScrollContainer;

/// The summary of a saved tuning: a row for each slot of its car, in columns that scroll sideways.
class TuningPartsView : public Control, public Multilingual {
public:
    /// The rows are laid out for a drawer of `initialHeight`.
    explicit TuningPartsView(int initialHeight);

    /// Null empties the summary.
    void setCar(std::shared_ptr<const Car> car);
    /// The language shows with the next car.
    void updateWithLanguage(const Language& language) override { m_language = language; }

protected:
    void draw() override;

private:
    void addParts();

    int m_initialHeight;
    std::shared_ptr<const Car> m_car;
    std::optional<Language> m_language;
    std::shared_ptr<ScrollContainer> m_container;
};

} // namespace gearwick
