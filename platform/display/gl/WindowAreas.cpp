/*
 * Looks up GLX's function for copying part of a back buffer, and copies rectangles with it. Where
 * a check in the constructor fails, or the build has no GLX support, the pointers stay null.
 * show() calls the pointer unchecked, so isAvailable() has to be true first.
 */
#include "platform/display/gl/WindowAreas.h"

#include <QGuiApplication>
#include <QOpenGLContext>

#include <cstring>

#if QT_CONFIG(xcb) && QT_CONFIG(xcb_glx_plugin)
// After Qt's headers, as its macros would clash with them.
#include <X11/Xlib.h>
#endif

namespace gearwick {

namespace {

/// Whether the space-separated `list` names `name`.
bool names(const char* list, const char* name) {
    const std::size_t length = std::strlen(name);
    // Only whole words count: "GLX_a" is not found in "GLX_ab", and the search then goes on one
    // character further. A null list names nothing.
    for (const char* found = list ? std::strstr(list, name) : nullptr; found; found = std::strstr(found + 1, name)) {
        const bool starts = found == list || found[-1] == ' ';
        if (starts && (found[length] == ' ' || found[length] == '\0'))
            return true;
    }
    return false;
}

} // namespace

WindowAreas::WindowAreas([[maybe_unused]] QOpenGLContext& context) {
#if QT_CONFIG(xcb) && QT_CONFIG(xcb_glx_plugin)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || !context.nativeInterface<QNativeInterface::QGLXContext>())
        return;
    using QueryExtensions = const char* (*)(Display*, int);
    const auto query = reinterpret_cast<QueryExtensions>(context.getProcAddress("glXQueryExtensionsString"));
    // GLX may return an address even for a function it doesn't support, so the extension list
    // decides.
    if (!query || !names(query(x11->display(), DefaultScreen(x11->display())), "GLX_MESA_copy_sub_buffer"))
        return;
    m_display = x11->display();
    m_copy = reinterpret_cast<Copy>(context.getProcAddress("glXCopySubBufferMESA"));
#endif
}

// Converts the top edge to a bottom one: in a window 600 high, an area at y 10 and 50 high starts
// at row 600 - 10 - 50 = 540.
void WindowAreas::show(unsigned long long windowId, int height, const std::vector<QRect>& areas) const {
    // GLX counts rows from the bottom, and flushes the drawing before it copies.
    for (const QRect& area : areas)
        m_copy(m_display, windowId, area.x(), height - area.y() - area.height(), area.width(), area.height());
}

} // namespace gearwick
