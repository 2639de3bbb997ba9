/*
 * Builds a row of colour swatches with lines between them, and reports the one that is pressed. A
 * new language marks the data invalid, and the next draw() rebuilds the row through refresh().
 * Each item is placed after the last one in the container, so items have to be added from left to
 * right. A press ends in choose(), which stores a copy of the colour before it sends an event.
 */
#include "view/components/tuning/panels/TuningColorsView.h"

#include "model/parts/PartColor.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "view/components/tuning/panels/PanelStyle.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"

namespace gearwick {

namespace {

constexpr double GAP = 5;
constexpr double SEPARATOR_Y = 5;

} // namespace

TuningColorsView::TuningColorsView()
    : m_background(addNew<Quad>(0, 0, Color::PANEL)), m_swatches(addNew<ScrollContainer>()) {
    m_swatches->setVerticalScrollPolicy(ScrollPolicy::Off);
    // The swatches scroll on beneath the colour panel at the row's left.
    m_swatches->setClipContent(false);
}

void TuningColorsView::updateWithLanguage(const Language& language) {
    m_language = language;
    invalidate(Invalid::DATA);
}

void TuningColorsView::draw() {
    // Assigning partColors or initialHeight marks nothing invalid, so a change to them needs a
    // call of refresh().
    if (isInvalid(Invalid::DATA) && m_language)
        refresh();
    m_background->setSize(actualWidth(), actualHeight());
    m_swatches->setSize(actualWidth(), actualHeight());
}

void TuningColorsView::refresh() {
    m_swatches->disposeItems();
    for (const auto& color : partColors) {
        // Lines stand only between swatches: three colours make five items.
        if (!m_swatches->items().empty())
            addSeparator();
        addSwatch(*color);
    }
}

void TuningColorsView::addSwatch(const PartColor& color) {
    const auto swatch = std::make_shared<TuningSelectedColorView>();
    const auto copy = color.copy();
    swatch->showsMaterial = false;
    swatch->setX(nextX());
    swatch->setHeight(initialHeight);
    swatch->setPartColor(copy);
    if (m_language)
        swatch->updateWithLanguage(*m_language);
    // The listener holds the copy, so the swatch still works after partColors has been replaced.
    swatch->addEventListener(TuningSelectedColorView::SWATCH_PRESSED, lifetime(), [this, copy] { choose(*copy); });
    m_swatches->addItem(swatch);
}

void TuningColorsView::addSeparator() {
    const auto line =
        std::make_shared<Quad>(1, initialHeight - PanelStyle::SEPARATOR_INSET, PanelStyle::SEPARATOR_COLOR);
    line->setPosition(nextX(), SEPARATOR_Y);
    m_swatches->addItem(line);
}

double TuningColorsView::nextX() const {
    // After a swatch that ends at 58, the line goes to 63 and, being 1 wide, puts the next swatch
    // at 69.
    return m_swatches->items().empty() ? 0 : m_swatches->items().back()->bounds().right() + GAP;
}

void TuningColorsView::choose(const PartColor& color) {
    // The slots keep the object that they are given, and the editor may change its value.
    m_selectedColor = color.copy();
    // This event carries no colour; its listeners can get it from selectedColor(), which is why
    // that is set first.
    if (color.isCustom)
        bubbleEvent(COLOR_PICKER_SELECTED);
    else
        bubbleEvent(COLOR_SELECTED, {m_selectedColor});
}

} // namespace gearwick
