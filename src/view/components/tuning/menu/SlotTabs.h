#pragma once

#include "model/languages/Language.h"
#include "platform/controls/List.h"

namespace gearwick {

class Image;
class PartSlot;

/// The row of tabs at the top of the editor's menu, one for each part slot, with an arrow below the selected one.
class SlotTabs : public List<std::shared_ptr<PartSlot>> {
public:
    /// The caller puts `arrow` beside the list in the display list, and sets its y.
    explicit SlotTabs(std::shared_ptr<Image> arrow);

    /// Makes the tabs anew with titles in this language. The selection stays, and is not announced again.
    void updateWithLanguage(const Language& language);

    /// Puts the arrow below the selected tab.
    void placeArrow(bool animated);
    /// Scrolls the selected tab to the left edge, or as near as the row's end allows.
    void scrollToSelectedTab();

protected:
    void draw() override;

private:
    void makeTabs(const std::optional<Language>& language);
    [[nodiscard]] QRectF selectedTabPlace() const;
    [[nodiscard]] int arrowX() const;

    std::shared_ptr<Image> m_arrow;
    Scope m_arrowMove{lifetime()};
};

} // namespace gearwick
