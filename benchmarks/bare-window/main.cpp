// The baseline of start-up: a program that links only what a bare OpenGL window needs, shows one of the user path's
// screen size, clears it and swaps, and writes when that first frame was done.
//
//     gearwick-bare-window STARTED-AT REPORT
//
// STARTED-AT is the system-wide monotonic clock in nanoseconds when the parent started this process; REPORT gets the
// milliseconds from then to the first frame.

#include "benchmarks/UserPath.h"
#include "platform/display/gl/GraphicsContext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

int fail(const char* why) {
    std::fprintf(stderr, "gearwick-bare-window: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fail("usage: gearwick-bare-window STARTED-AT REPORT");
    const qint64 startedAt = std::stoll(argv[1]);
    const QGuiApplication application(argc, argv);

    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(gearwick::GraphicsContext::format());
    window.resize(gearwick::benchmark::USER_PATH_SCREEN);
    QOpenGLContext context;
    context.setFormat(window.format());
    if (!context.create())
        return fail("no OpenGL context");
    window.show();
    while (!window.isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!context.makeCurrent(&window))
        return fail("the window takes no context");
    QOpenGLFunctions* gl = context.functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    context.swapBuffers(&window);
    gl->glFinish();

    const double firstFrame = static_cast<double>(gearwick::benchmark::monotonicNanoseconds() - startedAt) / 1e6;
    std::ofstream report(argv[2]);
    report << std::to_string(firstFrame);
    report.close();
    return report ? 0 : fail("the time could not be written");
}
