/*
 * Carries out a user's steps in the car editor by tapping and dragging at places worked out from
 * what is on screen. Each step finds its view, acts on it and then lets the application rest, so
 * the next step meets a settled screen. Larger steps are built from smaller ones: picking a part
 * opens the menu if need be, picks the tab and taps the part's cell. A view that is missing ends
 * the test with an exception that names it.
 */
#include "support/AppEditorSteps.h"

#include "model/disks/DiskBrand.h"
#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/List.h"
#include "platform/display/Stage.h"
#include "view/WindowMediator.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/cars/CarView.h"
#include "view/components/cars/SnapShotFramesContainer.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/menu/TuningMenu.h"
#include "view/components/tuning/panels/TuningColorsView.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"

namespace gearwick::test {

namespace {

constexpr double CANVAS_MIDDLE = 450;

// The reference does not keep the object alive; it is good only as long as the application still
// holds it, so look views up again after a step that may replace them.
template <class T>
T& required(const std::shared_ptr<T>& found, const QString& what) {
    if (!found)
        throw std::runtime_error("The editor does not show " + what.toStdString());
    return *found;
}

void tapHandle(AppDriver& app) {
    const TuningMenu& menu = required(app.find<TuningMenu>(), "a menu");
    // The handle sits just above the menu's top edge. The same tap opens and closes the menu, so
    // callers check its state first.
    app.tap({menu.width() / 2, menu.y() - 12});
    rest(app);
}

/// Drags the list, as a user would, until the cell lies clear of the panels at its ends.
template <class T, class Matches>
void tapCell(AppDriver& app, const QString& what, Matches matches) {
    auto& list = required(app.shown<List<std::shared_ptr<T>>>(), "the list of " + what);
    const auto item = std::ranges::find_if(list.items(), [&](const auto& entry) { return matches(*entry); });
    if (item == list.items().end())
        throw std::runtime_error("The menu does not offer " + what.toStdString());
    const int index = static_cast<int>(item - list.items().begin());

    const QPointF middle = AppDriver::centerOf(list);
    // How far from the middle a cell's centre may lie without being under an end panel; it is also
    // the longest single drag. With a reach of 100, a cell 250 to the right needs two full drags
    // to come within 50.
    const double reach = list.width() / 2 - TuningSelectedColorView::WIDTH;
    for (int drags = 0; drags < list.itemCount(); ++drags) {
        const auto cell = list.rendererAt(index);
        // A cell without a renderer has no position, so it is taken to lie a list's width to the
        // right.
        const double offset = cell ? AppDriver::centerOf(*cell).x() - middle.x() : list.width();
        if (std::abs(offset) < reach)
            break;
        const QPointF before = list.scrollPosition();
        app.drag(middle, middle - QPointF(std::clamp(offset, -reach, reach), 0), 0.1s, 0.2s);
        rest(app);
        // The list has reached its end, where the outermost cells cannot come nearer the middle,
        // so the cell is tapped where it is.
        if (list.scrollPosition() == before)
            break;
    }
    app.tap(required(list.rendererAt(index), what));
    rest(app);
}

} // namespace

void openCar(AppDriver& app, const QString& model) {
    app.waitUntil([] { return !WindowMediator::current().inTransition(); }, "the home screen");
    app.tapText(model);
    waitForEditor(app);
}

void waitForEditor(AppDriver& app) {
    app.waitUntil(
        [&] {
            // Looked up on each check, because the screen may not exist yet when the waiting
            // begins.
            const auto screen = app.shown<TuningScreen>();
            return screen && screen->carLoaded && !screen->locked && !WindowMediator::current().inTransition();
        },
        "the editor");
    rest(app);
}

TuningScreen& editor(AppDriver& app) {
    return required(app.shown<TuningScreen>(), "itself");
}

void rest(AppDriver& app) {
    app.advance(0.6s);
}

void openMenu(AppDriver& app) {
    if (!editor(app).menuVisible())
        tapHandle(app);
}

void closeMenu(AppDriver& app) {
    if (editor(app).menuVisible())
        tapHandle(app);
}

void pickTab(AppDriver& app, const QString& slotName) {
    openMenu(app);
    tapCell<PartSlot>(app, slotName, [&](const PartSlot& slot) { return slot.name() == slotName; });
}

void tapPart(AppDriver& app, const QString& partName) {
    // An open colour row is closed first, before the part's cell is looked for.
    if (editor(app).colorSelectionOpened())
        toggleColorRow(app);
    tapCell<Part>(app, partName, [&](const Part& part) { return part.name == partName; });
}

void pickPart(AppDriver& app, const QString& slotName, const QString& partName) {
    pickTab(app, slotName);
    tapPart(app, partName);
}

void tapWheelBrand(AppDriver& app, const QString& brandId) {
    tapCell<DiskBrand>(app, brandId, [&](const DiskBrand& brand) { return brand.id == brandId; });
}

void toggleColorRow(AppDriver& app) {
    const QRectF panel = required(app.named("colorPanel"), "a colour panel").boundsIn(nullptr);
    app.tap({TuningSelectedColorView::WIDTH / 2, panel.center().y()});
    rest(app);
}

void pickColor(AppDriver& app, const QString& colorName) {
    openMenu(app);
    if (!app.shown<TuningColorsView>())
        toggleColorRow(app);
    const auto swatch = app.find<TuningSelectedColorView>([&](const TuningSelectedColorView& view) {
        // Swatches for materials are passed over, and the colour is tested for null before its
        // name is read.
        return !view.showsMaterial && view.partColor() && view.partColor()->name == colorName;
    });
    app.tap(required(swatch, colorName));
    rest(app);
}

QPointF onScreen(AppDriver& app, QPointF canvasPoint) {
    const CarView& view = required(app.shown<CarView>(), "a car");
    const auto& frames = required(app.find<SnapShotFramesContainer>({}, &view), "the car's frames");
    // Canvas points have twice the view's scale, and x = 450 falls on the view's middle: (550,
    // 200) lies 50 to the right of it and 100 down.
    return required(frames.frame(0), "the first frame")
        .localToGlobal({view.width() / 2 + (canvasPoint.x() - CANVAS_MIDDLE) / 2, canvasPoint.y() / 2});
}

Rgb carColor(AppDriver& app, QPointF canvasPoint) {
    return app.colorAt(onScreen(app, canvasPoint));
}

Rgb carColor(AppDriver& app, const QRect& canvasRect) {
    // Converted first because the centre of a `QRect` is rounded to whole pixels: for 10 by 10 at
    // the origin it is (4, 4), while `QRectF` gives (5, 5).
    return carColor(app, QRectF(canvasRect).center());
}

void tapCar(AppDriver& app, QPointF canvasPoint) {
    app.tap(onScreen(app, canvasPoint));
    rest(app);
}

} // namespace gearwick::test
