/*
 * Draws a load's progress as a fill over a faint background, and shows and hides itself. Values
 * come in through report(), which filters them, or setProgress(); the next draw() sizes the fill
 * and has reveal() show the bar and, at 1, start the fade.
 */
#include "view/components/tuning/panels/TuningProgressBar.h"

#include "platform/display/Scale3Image.h"
#include "platform/display/Tween.h"
#include "view/components/core/InterfaceTextures.h"

namespace gearwick {

namespace {

constexpr double DEFAULT_WIDTH = 100;
constexpr double BACKGROUND_ALPHA = 0.3;
constexpr double NEARLY_FULL = 0.7;
constexpr Seconds LINGER_TIME = 0.5s;
constexpr Seconds FADE_TIME = 0.3s;

std::shared_ptr<Scale3Image> makeBar() {
    constexpr double LEFT_CAP = 3;
    constexpr double MIDDLE = 4;
    return std::make_shared<Scale3Image>(assetManager().getTexture("roundRect"), LEFT_CAP, MIDDLE);
}

} // namespace

TuningProgressBar::TuningProgressBar() : m_background(makeBar()), m_fill(makeBar()) {
    addChild(m_background);
    addChild(m_fill);
    m_background->setAlpha(BACKGROUND_ALPHA);
    setMeasuredSize(DEFAULT_WIDTH, m_background->height());
    setVisible(false);
}

void TuningProgressBar::setProgress(double progress) {
    assign(m_progress, progress, Invalid::DATA);
}

void TuningProgressBar::report(double progress) {
    // At 0.8 a report of 0.6 is dropped, while at 0.5 a report of 0.3 is taken. 1.2 counts as 1.
    if (progress == 0 || m_progress <= NEARLY_FULL || progress >= m_progress)
        setProgress(std::min(progress, 1.0));
}

void TuningProgressBar::draw() {
    // The fill is never shorter than its two round ends need.
    const double shortest = m_fill->texture()->width();
    m_background->setSize(actualWidth(), actualHeight());
    m_fill->setSize(std::max(shortest, m_progress * actualWidth()), actualHeight());
    // A progress of -1 means that nothing has been reported, and leaves the bar hidden.
    if (isInvalid(Invalid::DATA) && m_progress >= 0)
        reveal();
}

void TuningProgressBar::reveal() {
    // A fade left from the last load would go on to hide the bar in the middle of a new one.
    m_fade.cancel();
    setVisible(true);
    setAlpha(1);
    if (m_progress < 1)
        return;
    tween(m_fade.lifetime(), *this, FADE_TIME, Easing::EaseOut).delay(LINGER_TIME).alpha(0).onComplete([this] {
        setVisible(false);
    });
}

} // namespace gearwick
