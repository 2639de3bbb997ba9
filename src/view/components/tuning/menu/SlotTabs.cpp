/*
 * Keeps an arrow, which lies outside the scrolling list, in line with the selected tab. The arrow
 * does not move with the tabs, so its x is worked out anew on scrolling, after a redraw that moves
 * the tabs and when the owner asks. A new language reaches the tabs through a new renderer
 * factory.
 */
#include "view/components/tuning/menu/SlotTabs.h"

#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/tuning/cells/PartSlotItemRenderer.h"

namespace gearwick {

namespace {

constexpr Seconds ARROW_DURATION = 0.2s;
constexpr Seconds SCROLL_DURATION = 0.3s;

} // namespace

SlotTabs::SlotTabs(std::shared_ptr<Image> arrow) : m_arrow(std::move(arrow)) {
    setLayout(HorizontalLayout{});
    setVirtual(false);
    setHidesItemsOutOfView(true);
    setClipContent(false);
    setVerticalScrollPolicy(ScrollPolicy::Off);
    setHeight(PartSlotItemRenderer::HEIGHT);
    makeTabs(std::nullopt);
    addEventListener(SCROLL, lifetime(), [this] { placeArrow(false); });
}

void SlotTabs::updateWithLanguage(const Language& language) {
    makeTabs(language);
}

void SlotTabs::placeArrow(bool animated) {
    // A move still running would go on setting x and overrule the new place.
    m_arrowMove.cancel();
    m_arrow->setVisible(selectedIndex() >= 0);
    if (animated)
        tween(m_arrowMove.lifetime(), *m_arrow, ARROW_DURATION, Easing::EaseOut).x(arrowX());
    else
        m_arrow->setX(arrowX());
}

void SlotTabs::scrollToSelectedTab() {
    scrollToPosition({selectedTabPlace().left(), 0}, SCROLL_DURATION);
}

void SlotTabs::draw() {
    // The flags are read before the base class draws; the arrow follows once the tabs are laid
    // out.
    const bool tabsMoved = isInvalid(Invalid::DATA) || isInvalid(Invalid::LAYOUT);
    List::draw();
    if (tabsMoved)
        placeArrow(false);
}

void SlotTabs::makeTabs(const std::optional<Language>& language) {
    setItemRendererFactory(lifetime(), [language] {
        auto tab = std::make_shared<PartSlotItemRenderer>();
        tab->language = language;
        return tab;
    });
}

QRectF SlotTabs::selectedTabPlace() const {
    const auto tab = rendererAt(selectedIndex());
    return tab ? tab->bounds() : QRectF();
}

int SlotTabs::arrowX() const {
    // A tab centred at 130 in a list scrolled by 30 puts the arrow at 100.
    return truncateToInt(selectedTabPlace().center().x() - horizontalScrollPosition());
}

} // namespace gearwick
