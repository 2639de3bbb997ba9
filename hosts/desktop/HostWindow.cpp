/*
 * Routes the window's events: input goes to the stage, an expose event redraws it, and a close
 * request ends the event loop. Visibility changes arrive both as a signal and as expose events,
 * and both lead to followVisibility(), which alone switches the runtime between active and
 * inactive.
 */
#include "hosts/desktop/HostWindow.h"

#include "hosts/desktop/KeyInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

namespace gearwick {

HostWindow::HostWindow() {
    setSurfaceType(OpenGLSurface);
    setFormat(Stage::surfaceFormat());
    setTitle("Gearwick");
    const QSize screen = stage().screenSize();
    resize(screen);
    setMinimumSize(screen);
    setMaximumSize(screen);

    connect(this, &QWindow::visibilityChanged, this, [this] { followVisibility(); });
    stage().keyboard().setFocusHandler({m_scope.lifetime(), updateInputMethod});
}

HostWindow::~HostWindow() {
    // The window is hidden as it goes, which is no deactivation.
    disconnect(this, &QWindow::visibilityChanged, this, nullptr);
}

void HostWindow::bringToFront() {
    showNormal();
    raise();
    requestActivate();
}

bool HostWindow::event(QEvent* event) {
    if (m_pointers.handle(*event) || handleKeyInput(*event))
        return true;
    switch (event->type()) {
    case QEvent::Expose:
        followVisibility();
        if (isExposed())
            guarded([this] {
                // The stage is drawn at once here instead of waiting for the frame loop's next
                // tick.
                stage().invalidateWindow();
                stage().present(*this);
            });
        return true;
    case QEvent::Close:
        // The window stays until the application has been told of its exit; hidden, it would go to the background.
        event->ignore();
        QCoreApplication::exit();
        return true;
    default:
        return QWindow::event(event);
    }
}

void HostWindow::followVisibility() {
    const bool seen = isExposed() && isVisible() && visibility() != Minimized;
    // Until the window has been seen once, nothing is switched, so a runtime that is already
    // active is not deactivated while the window is still opening.
    m_hasBeenSeen = m_hasBeenSeen || seen;
    if (!m_hasBeenSeen || seen == runtime().isActive())
        return;
    m_pointers.cancel();
    // This has to come before setActive(): after three seconds out of sight, those three seconds
    // are advanced while the runtime is still inactive.
    m_frameLoop.catchUp();
    runtime().setActive(seen);
}

} // namespace gearwick
