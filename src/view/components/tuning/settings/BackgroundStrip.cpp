/*
 * Builds a row of thumbnail cells, with a thin line between neighbours, and turns presses on them
 * into events that carry the background concerned. It keeps no list of its own and changes no
 * background; the owner reacts to the events and calls showBackgrounds() again when the list has
 * changed.
 */
#include "view/components/tuning/settings/BackgroundStrip.h"

#include "model/cars/CarBackground.h"
#include "platform/display/Quad.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

namespace {

constexpr double MARGIN = 10;
constexpr double GAP = 5;
constexpr QSizeF CELL_SIZE{80, 64};
constexpr double DELETE_SCALE = 0.7;
constexpr double DELETE_INSET = 2;
constexpr QSizeF SEPARATOR_SIZE{1, 54};
constexpr Rgb SEPARATOR_COLOR = 0xF2F2F2;

} // namespace

BackgroundStrip::BackgroundStrip() {
    setLayout(HorizontalLayout{.gap = GAP, .padding = QMarginsF() + MARGIN, .verticalAlign = VerticalAlign::Middle});
    setVerticalScrollPolicy(ScrollPolicy::Off);
    setHidesItemsOutOfView(true);
}

void BackgroundStrip::showBackgrounds(const std::vector<std::shared_ptr<CarBackground>>& backgrounds) {
    disposeItems();
    for (const auto& background : backgrounds) {
        // Puts a line before each cell but the first, so three backgrounds make five items and an
        // empty list makes none.
        if (!items().empty())
            addNewItem<Quad>(SEPARATOR_SIZE.width(), SEPARATOR_SIZE.height(), SEPARATOR_COLOR);
        addCell(background);
    }
}

void BackgroundStrip::addCell(const std::shared_ptr<CarBackground>& background) {
    const auto cell = addNewItem<Sprite>();
    cell->setName("background " + background->id);

    const auto picture = cell->addNew<ImageLoaderWithStates>();
    picture->setSize(CELL_SIZE.width(), CELL_SIZE.height());
    picture->setPersistentImageProvider(background);
    picture->setScaleMode(ScaleMode::NoBorder);

    // As large as the picture and added after it, so a tap anywhere on the thumbnail counts.
    const auto button = cell->addNew<Button>();
    button->setSize(CELL_SIZE.width(), CELL_SIZE.height());
    // The listener shares ownership of its background, so it still reports the right one if the
    // caller's list has changed since.
    button->addEventListener(Button::TRIGGERED, lifetime(),
                             [this, background] { dispatchEvent(CELL_TAPPED, background); });
    if (!background->isCustom)
        return;

    const auto deleteButton = ButtonFactory::circleButton("backgroundDelete");
    deleteButton->setScale(DELETE_SCALE);
    deleteButton->setPosition(CELL_SIZE.width() - deleteButton->width() - DELETE_INSET, DELETE_INSET);
    deleteButton->addEventListener(Button::TRIGGERED, lifetime(),
                                   [this, background] { dispatchEvent(DELETE_TAPPED, background); });
    // Added last, so that it lies above the button that covers the cell and takes the presses on
    // its corner.
    cell->addChild(deleteButton);
}

} // namespace gearwick
