/*
 * Slides a panel over the bottom edge of a view by changing its y, and dims a band behind it to
 * match. showIn has to come first, because the open and closed places are derived from the view
 * height it stores. One scope holds the running slide, so a drag or a new slide replaces it.
 * Closing by tap, drag or band ends in the same slide, after which the sheet reports its dismissal
 * and disposes itself and the band.
 */
#include "view/components/tuning/panels/BottomSheet.h"

#include "platform/display/Tween.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double TAB_WIDTH = 140;
constexpr double TAB_CAP = 21;
constexpr double TAB_MIDDLE = 3;
constexpr double TAB_OVERLAP = 4;
constexpr QSizeF TITLE_SIZE{120, 13};
constexpr double TITLE_MARGIN = 4;
constexpr double TITLE_TEXT_SIZE = 8;
// Widens the area that takes the finger beyond the tab on each side: 140 across becomes 30 + 140 +
// 30 = 200.
constexpr QMarginsF HANDLE_REACH{30, 10, 30, 10};
/// A finger that strays no further than this is still tapping.
constexpr double TAP_TOLERANCE = 2;

constexpr double BAND_HEIGHT = 100;
constexpr double BAND_ALPHA = 0.8;
/// The open sheet keeps its round bottom corners below the edge.
constexpr double HIDDEN_HEIGHT = 20;
constexpr double CLOSED_DEPTH = 10;
constexpr Seconds SLIDE_TIME = 0.3s;

} // namespace

BottomSheet::BottomSheet(QSizeF size)
    : m_background(ButtonFactory::panelSkin()),
      m_tab(std::make_shared<Scale3Image>(assetManager().getTexture("popUpTitleBackground"), TAB_CAP, TAB_MIDDLE)),
      m_overlayQuad(std::make_shared<Quad>(0, BAND_HEIGHT, Color::CHROME)),
      m_overlayButton(std::make_shared<Button>()) {
    addChild(m_background);
    addChild(m_tab);
    m_title =
        addNew<MultilingualLabel>(TextFormat{Font::ARIAL, TITLE_TEXT_SIZE, Color::TAB_TITLE, HorizontalAlign::Center});
    m_handleArea = addNew<Quad>();
    // Unseen, yet it is the object whose touches handleTouch looks for.
    m_handleArea->setAlpha(0);
    m_tab->setWidth(TAB_WIDTH);
    m_title->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
    setMeasuredSize(size.width(), size.height());

    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
    m_overlayButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { close(); });
}

void BottomSheet::draw() {
    m_background->setSize(actualWidth(), actualHeight());
    // The tab stands above the sheet's top, with its lowest 4 units over it: a tab 24 high gets y
    // = -20.
    m_tab->setPosition((actualWidth() - TAB_WIDTH) / 2, TAB_OVERLAP - m_tab->height());
    m_title->setPosition((actualWidth() - TITLE_SIZE.width()) / 2, m_tab->y() + TITLE_MARGIN);
    const QRectF handle = m_tab->bounds() + HANDLE_REACH;
    m_handleArea->setPosition(handle.topLeft());
    m_handleArea->setSize(handle.width(), handle.height());
}

void BottomSheet::showIn(Control& view) {
    m_viewHeight = view.actualHeight();
    // Added before the sheet so that they lie beneath it, the button over the quad.
    for (const auto& overlay : Children{m_overlayQuad, m_overlayButton}) {
        overlay->setSize(view.actualWidth(), BAND_HEIGHT);
        overlay->setY(m_viewHeight - BAND_HEIGHT);
        view.addChild(overlay);
    }
    setPosition(std::trunc((view.actualWidth() - width()) / 2), m_viewHeight);
    view.addChild(sharedFrom(this));

    m_overlayQuad->setAlpha(0);
    // Only the first tween renews the scope. Renewing it again for the second would stop the fade
    // just begun.
    tween(m_slide.renew(), *m_overlayQuad, SLIDE_TIME, Easing::EaseOut).alpha(BAND_ALPHA);
    tween(m_slide.lifetime(), *this, SLIDE_TIME).y(openY());
}

void BottomSheet::close() {
    // Further calls do nothing, so the sheet is dismissed once.
    if (std::exchange(m_closing, true))
        return;
    // A finger still on the tab would otherwise cancel the closing slide with its next move.
    m_drag.reset();
    slideTo(closedY()).onComplete([this] { dismiss(); });
}

void BottomSheet::handleTouch(const TouchEvent& event) {
    if (const auto began = event.touchOn(*m_handleArea, TouchPhase::Began); began && !m_closing)
        m_drag = Drag{began->id, y()};
    const auto touch = m_drag ? event.touchWithId(m_drag->touchId) : std::nullopt;
    if (touch && touch->phase == TouchPhase::Moved)
        dragBy(touch->position.y() - touch->startPosition.y());
    else if (touch && touch->isOver())
        endDrag(touch->phase);
}

void BottomSheet::dragBy(double distance) {
    // The tolerance counts only until the first real move; after that the sheet follows the finger
    // even back to its start.
    if (!m_drag->moved && std::abs(distance) <= TAP_TOLERANCE)
        return;
    m_drag->moved = true;
    m_slide.cancel();
    setY(std::trunc(std::min(closedY(), std::max(openY(), m_drag->startY + distance))));
    updateDimming();
}

void BottomSheet::endDrag(TouchPhase phase) {
    const bool moved = std::exchange(m_drag, std::nullopt)->moved;
    const bool mostlyShown = m_viewHeight - y() >= height() / 2 + 1;
    // A tap closes the sheet, and so does a drag that leaves too little in view: a sheet 200 high
    // needs 101 showing to open again. A touch that is over without having ended normally slides
    // it back open.
    if (phase == TouchPhase::Ended && !(moved && mostlyShown))
        close();
    else
        slideTo(openY());
}

Tween& BottomSheet::slideTo(double y) {
    return tween(m_slide.renew(), *this, SLIDE_TIME, Easing::EaseOut).y(y).onUpdate([this] { updateDimming(); });
}

void BottomSheet::updateDimming() {
    // For a view 320 high and a sheet of 200, y = 140 gives 180 / 180 = 1, the full dimming. The
    // closed place at 330 gives a negative share, which is clamped to 0.
    const double shown = (m_viewHeight - y()) / (height() - HIDDEN_HEIGHT);
    m_overlayQuad->setAlpha(BAND_ALPHA * std::clamp(shown, 0.0, 1.0));
}

void BottomSheet::dismiss() {
    dispatchEvent(DISMISSED);
    dispose();
}

void BottomSheet::onDispose() {
    // The band and its button are children of the view, so they would stay behind if the sheet did
    // not dispose them.
    m_overlayQuad->dispose();
    m_overlayButton->dispose();
    Control::onDispose();
}

double BottomSheet::openY() const {
    // A view 320 high and a sheet of 200 give 320 - 200 + 20 = 140, with the lowest 20 units out
    // of sight.
    return m_viewHeight - height() + HIDDEN_HEIGHT;
}

double BottomSheet::closedY() const {
    return m_viewHeight + CLOSED_DEPTH;
}

} // namespace gearwick
