#pragma once

#include <QRect>

#include <vector>

class QOpenGLContext;

namespace gearwick {

/// Puts parts of a window's back buffer on the screen and leaves the rest of what the window shows as it was, where
/// the system can: under X11, through GLX's copy of a part of the back buffer.
class WindowAreas {
public:
    /// For windows that `context` draws into.
    explicit WindowAreas(QOpenGLContext& context);

    [[nodiscard]] bool isAvailable() const { return m_copy != nullptr; }
    /// Shows `areas`, pixels counted from the top left, of the window `windowId` of `height` pixels, onto which the
    /// context is current. Drawing is flushed first.
    void show(unsigned long long windowId, int height, const std::vector<QRect>& areas) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* m_display = nullptr;
    Copy m_copy = nullptr;
};

} // namespace gearwick
