/*
 * Fills a list cell from a car, which is itself the source of the picture, and keeps a background
 * quad at the cell's size.
 */
#include "view/components/cars/CarItemRenderer.h"

#include "model/cars/Car.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

QString captionOf(const Car& car) {
    QString caption = car.displayName;
    // Only the first match of `name` is cut out, and a car with a moreCarsURL keeps its whole
    // caption.
    if (const auto make = caption.indexOf(car.name); make >= 0 && car.moreCarsURL.isEmpty())
        caption.remove(make, car.name.size());
    return caption;
}

} // namespace

void CarItemRenderer::initialize() {
    // Added before the base class sets up its own children, so that it lies below them.
    m_background = addNew<Quad>(0, 0, Color::PANEL);
    ListItemRenderer::initialize();
}

void CarItemRenderer::commitData() {
    imageLoader()->setPersistentImageProvider(car());
    label()->setText(car() ? captionOf(*car()) : QString());
}

void CarItemRenderer::layout() {
    ListItemRenderer::layout();
    m_background->setSize(actualWidth(), actualHeight());
}

} // namespace gearwick
