/*
 * Swaps the current car view for a fresh one in a sideways slide. The leaving view is held until
 * its tween ends, and that pointer also marks a slide as running. Size and car height are
 * remembered so that views made later get them too.
 */
#include "view/components/tunings/CarSlider.h"

#include "platform/display/Tween.h"
#include "view/components/cars/CarView.h"

namespace gearwick {

namespace {

constexpr Seconds SLIDE_DURATION = 0.3s;

} // namespace

CarSlider::CarSlider(Callback<void(double)> progressHandler) : m_progressHandler(std::move(progressHandler)) {
    addCarView();
}

void CarSlider::layout(QSizeF size, double carY) {
    m_size = size;
    m_carY = carY;
    place(m_carView);
    place(m_leavingView);
}

void CarSlider::slide(From side, Callback<void()> done) {
    if (isSliding())
        return;
    m_leavingView = m_carView;
    // Silences the old view, so that progress comes from the new one only.
    m_leavingView->progressHandler = {};
    addCarView();

    // For a width of 300, From::Right moves the new view from 300 to 0 and the old one to -300.
    const double start = static_cast<int>(side) * m_size.width();
    m_carView->setX(start);
    tween(lifetime(), *m_carView, SLIDE_DURATION, Easing::EaseOut).x(0);
    tween(lifetime(), *m_leavingView, SLIDE_DURATION, Easing::EaseOut)
        .x(-start)
        .onComplete([this, done = std::move(done)] {
            // Clears the pointer before done() runs, so done() may start the next slide.
            std::exchange(m_leavingView, nullptr)->dispose();
            done();
        });
}

void CarSlider::addCarView() {
    m_carView = std::make_shared<CarView>();
    m_carView->canTouchParts = false;
    m_carView->progressHandler = m_progressHandler;
    addChildAt(m_carView, 0);
    place(m_carView);
}

void CarSlider::place(const std::shared_ptr<CarView>& view) const {
    if (!view || view->parent() != this)
        return;
    view->setSize(m_size.width(), m_size.height());
    view->setCarY(m_carY);
}

} // namespace gearwick
