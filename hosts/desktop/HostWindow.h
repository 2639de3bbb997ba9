#pragma once

#include "hosts/desktop/FrameLoop.h"
#include "hosts/desktop/PointerInput.h"

#include <QWindow>

namespace gearwick {

/// The device's screen: a window of fixed size that shows the stage and feeds it. The application is active while the
/// window can be seen, and closing the window ends the event loop. It needs the runtime and the stage all its life.
class HostWindow final : public QWindow {
public:
    HostWindow();
    ~HostWindow() override;

    /// Restores the window and asks for the focus, as when a browser hands a sign-in back.
    void bringToFront();

protected:
    bool event(QEvent* event) override;

private:
    void followVisibility();

    PointerInput m_pointers{*this};
    FrameLoop m_frameLoop{*this};
    Scope m_scope;
    bool m_hasBeenSeen = false;
};

} // namespace gearwick
