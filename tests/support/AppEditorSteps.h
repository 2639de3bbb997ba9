#pragma once

#include "support/AppDriver.h"

namespace gearwick {
class Car;
class TuningScreen;
} // namespace gearwick

// The steps of a journey through the editor. Each returns when what it set off has loaded and stopped moving.

namespace gearwick::test {

/// Taps a featured car on the home screen, and waits for the editor.
void openCar(AppDriver& app, const QString& model = "Coupe");
/// Waits until the editor shows its car and takes touches, however it was opened.
void waitForEditor(AppDriver& app);
/// The editor that is shown. Throws when there is none.
[[nodiscard]] TuningScreen& editor(AppDriver& app);
/// Lets the editor's loads and animations finish.
void rest(AppDriver& app);

/// Both tap the drawer's handle, unless the drawer is that way already.
void openMenu(AppDriver& app);
void closeMenu(AppDriver& app);
/// Opens the menu, scrolls to the tab of the slot with this name, "ALL" included, and taps it.
void pickTab(AppDriver& app, const QString& slotName);
/// Scrolls to the cell of the part with this name, such as "Sport", "{factory}" or "BACK", and taps it. An open
/// colour row, which covers the parts, is closed first.
void tapPart(AppDriver& app, const QString& partName);
/// pickTab() and tapPart().
void pickPart(AppDriver& app, const QString& slotName, const QString& partName);
/// The same for the wheel brand with this id; "0" is all brands.
void tapWheelBrand(AppDriver& app, const QString& brandId);
/// Taps the colour panel of the selected slot, which opens or closes its colours and materials.
void toggleColorRow(AppDriver& app);
/// Taps the swatch of a colour, such as "blue" or "customColor"; opens the colour row first if need be.
void pickColor(AppDriver& app, const QString& colorName);

/// Where the shown car view has a point of the layer pictures' canvas, at suspension 0.
[[nodiscard]] QPointF onScreen(AppDriver& app, QPointF canvasPoint);
/// The colour that the user sees there, or in the middle of a rectangle of the canvas.
[[nodiscard]] Rgb carColor(AppDriver& app, QPointF canvasPoint);
[[nodiscard]] Rgb carColor(AppDriver& app, const QRect& canvasRect);
void tapCar(AppDriver& app, QPointF canvasPoint);

} // namespace gearwick::test
