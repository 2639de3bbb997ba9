#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>

namespace gearwick::test {

/// Counts the expose events that reach a window. Tests that run side by side share one display, where another's
/// window may cover this one for a moment; the expose that follows rightly asks for a whole frame.
struct ExposeCount : QObject {
    explicit ExposeCount(QWindow& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Expose ? 1 : 0;
        return false;
    }
    int count = 0;
};

} // namespace gearwick::test
