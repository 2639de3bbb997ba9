#pragma once

#include "platform/display/Touch.h"

#include <QTransform>

#include <functional>

namespace gearwick {

class Stage;

/// Follows the fingers on a stage, counts their taps, and tells the objects that they came down on. Each receiver of a
/// Began gets one Ended or one Cancelled, unless it is destroyed first.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : m_stage(stage) {}

    /// `toPoints` maps the inputs' pixels to the stage.
    void process(const std::vector<TouchInput>& inputs, const QTransform& toPoints);
    void cancelAll();

    void claim(int id, const DisplayObject& claimant);
    [[nodiscard]] DisplayObject* claimant(int id) const;

private:
    struct Tap {
        QPointF position;
        Seconds endedAt;
        int count = 1;
    };
    struct Finger {
        Touch touch;
        Seconds beganAt;
        std::weak_ptr<DisplayObject> claimant;
    };
    using Receivers = std::vector<std::shared_ptr<DisplayObject>>;

    [[nodiscard]] Finger* find(int id);
    void begin(int id, QPointF position);
    void change(Finger& finger, TouchPhase phase, QPointF position);
    void cancel(int id);
    [[nodiscard]] int tapCountAt(QPointF position) const;

    void deliverChanges();
    [[nodiscard]] Receivers receiversOfChanges() const;
    [[nodiscard]] bool hasChangeFor(const DisplayObject& receiver) const;
    [[nodiscard]] TouchEvent snapshot() const;
    /// Takes the receivers that `leaves` picks off a finger's path, and tells them that the touch is cancelled.
    void withdraw(int id, const std::function<bool(const DisplayObject&)>& leaves);

    Stage& m_stage;
    std::vector<Finger> m_fingers;
    std::optional<Tap> m_lastTap;
};

} // namespace gearwick
