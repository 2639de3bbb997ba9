/*
 * Swaps the active screen for another and fades between the two. showScreen() records the change,
 * sends TRANSITION_START, puts the arriving screen on the stage, and then either starts the fade
 * or completes at once; both ways end in transitionComplete(). Listeners may call back into the
 * navigator, so the state is set before an event goes out and checked again after
 * TRANSITION_START.
 */
#include "platform/controls/ScreenNavigator.h"

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/runtime/UncaughtErrors.h"

#include <stdexcept>

namespace gearwick {

ScreenNavigator::ScreenNavigator() {
    addEventListener(ADDED_TO_STAGE, lifetime(), [this] {
        // The listener sits on the stage, so it has its own scope, which ends when the navigator
        // leaves.
        stage().addEventListener(Stage::RESIZE, m_onStage.renew(), [this] { fitStage(); });
        fitStage();
    });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { m_onStage.cancel(); });
}

void ScreenNavigator::addScreen(const QString& id, std::shared_ptr<Screen> screen) {
    if (!screen || hasScreen(id))
        throw std::invalid_argument("No screen can be added as " + id.toStdString());
    // The screen refers back weakly, since the navigator owns it and a strong reference would make
    // a cycle.
    screen->m_owner = sharedFrom(this);
    m_screens.emplace(id, std::move(screen));
}

void ScreenNavigator::removeScreen(const QString& id) {
    // The extracted node keeps the screen alive to the end of this method, after the map and
    // m_active have let go of it.
    const auto entry = m_screens.extract(id);
    if (!entry)
        return;
    const auto& screen = entry.mapped();
    if (m_active == screen)
        m_active.reset();
    screen->m_owner.reset();
    removeChild(screen);
}

void ScreenNavigator::showScreen(const QString& id) {
    // A listener may drop the last other reference to the navigator during this call.
    const auto keepAlive = sharedFrom(this);
    if (m_changing)
        transitionComplete();
    // Looked up after the earlier change is completed, as its listeners may have added or removed
    // screens.
    if (!hasScreen(id))
        throw std::invalid_argument("There is no screen " + id.toStdString());
    const auto screen = m_screens.at(id);
    // Returning here leaves m_skipNextTransition set for the next real change.
    if (screen == m_active)
        return;

    m_leaving = std::exchange(m_active, screen);
    m_changing = true;
    // The exchange stands first, so the flag is cleared even when no screen is leaving.
    const bool fades = !std::exchange(m_skipNextTransition, false) && m_leaving;
    screen->setSize(actualWidth(), actualHeight());
    screen->setAlpha(fades ? 0 : 1);
    // A screen that fails to build itself must not leave the navigator in this change for good.
    guarded([&] {
        dispatchEvent(TRANSITION_START);
        // A listener may have removed this screen or moved on to another, and then it must not be
        // added.
        if (m_active == screen)
            addChild(screen);
    });

    // A listener that called showScreen() has either finished the change or begun one that
    // completes by itself. If the new screen was merely removed, m_active is null and the change
    // is still ended below.
    const bool overtaken = !m_changing || (m_active && m_active != screen);
    if (overtaken)
        return;
    if (fades)
        startFade();
    else
        transitionComplete();
}

DisplayObject* ScreenNavigator::hitTest(QPointF local, HitMode mode) {
    if (!m_active || !acceptsHits(mode))
        return nullptr;
    return m_active->hitTest(m_active->transform().inverted().map(local), mode);
}

void ScreenNavigator::draw() {
    for (const auto& screen : {m_active, m_leaving}) {
        if (screen)
            screen->setSize(actualWidth(), actualHeight());
    }
}

void ScreenNavigator::onDispose() {
    // The map is emptied first, so that nothing called during disposal finds a screen in it.
    for (const auto& [id, screen] : std::exchange(m_screens, {}))
        screen->dispose();
    m_active.reset();
    m_leaving.reset();
    Control::onDispose();
}

void ScreenNavigator::transitionComplete() {
    m_fade.cancel();
    m_changing = false;
    if (m_active)
        m_active->setAlpha(1);
    if (const auto left = std::exchange(m_leaving, nullptr)) {
        removeChild(left);
        // The screen that left is made opaque again once it is out of sight, ready for its next
        // showing.
        left->setAlpha(1);
    }
    dispatchEvent(TRANSITION_COMPLETE);
}

void ScreenNavigator::fitStage() {
    setMeasuredSize(stage().stageWidth(), stage().stageHeight());
}

void ScreenNavigator::startFade() {
    // One screen comes quickly and the other goes late, so that the stage hardly shows through between them.
    const auto blend = [this](double progress) {
        // Either may be missing: removeScreen() can clear m_active in the middle of a fade.
        if (m_active)
            m_active->setAlpha(ease(Easing::EaseOut, progress));
        if (m_leaving)
            m_leaving->setAlpha(1 - ease(Easing::EaseIn, progress));
    };
    tween(m_fade.renew(), FADE_DURATION).animate(0, 1, blend).onComplete([this] { transitionComplete(); });
}

} // namespace gearwick
