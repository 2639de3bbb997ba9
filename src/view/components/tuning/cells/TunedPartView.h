#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"

namespace gearwick {

class MultilingualLabel;
class PartSlot;

/// One row of a saved tuning's summary: the type of a slot on the left, its selected part on the right.
class TunedPartView : public Control, public Multilingual {
public:
    TunedPartView();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return m_partSlot; }
    void setPartSlot(std::shared_ptr<PartSlot> partSlot);

    /// The language shows with the next slot, so give it first.
    void updateWithLanguage(const Language& language) override { m_currentLanguage = language; }

protected:
    void draw() override;

private:
    void showPartSlot();

    std::shared_ptr<PartSlot> m_partSlot;
    std::optional<Language> m_currentLanguage;
    std::shared_ptr<MultilingualLabel> m_typeLabel;
    std::shared_ptr<MultilingualLabel> m_partLabel;
};

} // namespace gearwick
