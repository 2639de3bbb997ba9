/*
 * Draws a tab that consists of its title on a coloured ground. The title is translated from the
 * slot's name, the tab takes its width from the measured title, and the selection sets the text
 * colour. Each measured width is also entered in a map, if one was given, for use outside the tab.
 */
#include "view/components/tuning/cells/PartSlotItemRenderer.h"

#include "model/parts/PartSlot.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr int TITLE_SIZE = 8;
constexpr double TITLE_Y = 12;
constexpr double SIDE_MARGIN = 15;
constexpr Rgb SELECTED_TITLE_COLOR = 0xFEFFFF;
constexpr Rgb TITLE_COLOR = 0xB2BDC1;

} // namespace

PartSlotItemRenderer::PartSlotItemRenderer() {
    fontSize = TITLE_SIZE;
    setHitsAsWhole(true);
}

void PartSlotItemRenderer::initialize() {
    // Added before the base class sets itself up, so that whatever it adds lies above the ground.
    m_background = addNew<Quad>(0, 0, Color::CHROME);
    ListItemRenderer::initialize();
    imageLoader()->setVisible(false);
}

void PartSlotItemRenderer::commitData() {
    label()->setText(title().toUpper());
}

QString PartSlotItemRenderer::title() const {
    if (!language || !partSlot())
        return {};
    if (partSlot()->name() == SlotName::ALL)
        return language->translate("mob_saving", "all");
    return language->translate("componentTypes", partSlot()->name());
}

void PartSlotItemRenderer::commitSelection() {
    setTextColor(isSelected() ? SELECTED_TITLE_COLOR : TITLE_COLOR);
}

bool PartSlotItemRenderer::autoSizeIfNeeded() {
    // An earlier width would cut the title short.
    label()->clearExplicitWidth();
    // Rounded up so that the title is not cut: a title 40.2 wide gives 41 + 2 * 15 = 71.
    setMeasuredSize(std::ceil(label()->actualWidth()) + 2 * SIDE_MARGIN, HEIGHT);
    // Keyed by the slot's name, so a later measurement of the same slot replaces the earlier one.
    if (partSlotNameWidthsMap && partSlot())
        (*partSlotNameWidthsMap)[partSlot()->name()] = truncateToInt(actualWidth());
    return true;
}

void PartSlotItemRenderer::layout() {
    m_background->setSize(actualWidth(), actualHeight());
    label()->setY(TITLE_Y);
    label()->setSize(actualWidth(), actualHeight() - TITLE_Y);
}

bool PartSlotItemRenderer::useEmbeddedFont() const {
    return language && Language::supportsEmbeddedFont();
}

} // namespace gearwick
