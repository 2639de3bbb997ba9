#pragma once

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"

namespace gearwick {

class MultilingualLabel;
class Tween;

/// A titled panel that slides up from the bottom edge over a dimmed band. A tap on its tab or on the band closes it,
/// and so does dragging the tab down.
class BottomSheet : public Control {
public:
    /// The sheet has slid out. It disposes itself afterwards.
    static constexpr EventType<> DISMISSED{"Dismissed"};

    /// Adds the band and the sheet to `view`, along its bottom edge.
    void showIn(Control& view);
    /// Slides the sheet out.
    void close();

    /// The band and the press area over it. They lie beside the sheet in the view, and go when it does.
    [[nodiscard]] const std::shared_ptr<Quad>& overlayQuad() const { return m_overlayQuad; }
    [[nodiscard]] const std::shared_ptr<Button>& overlayButton() const { return m_overlayButton; }

protected:
    explicit BottomSheet(QSizeF size);

    void draw() override;
    void onDispose() override;

    [[nodiscard]] MultilingualLabel& title() const { return *m_title; }

private:
    struct Drag {
        int touchId = 0;
        double startY = 0;
        bool moved = false;
    };

    void handleTouch(const TouchEvent& event);
    void dragBy(double distance);
    void endDrag(TouchPhase phase);
    Tween& slideTo(double y);
    void updateDimming();
    void dismiss();
    [[nodiscard]] double openY() const;
    [[nodiscard]] double closedY() const;

    std::shared_ptr<Quad> m_background;
    std::shared_ptr<Quad> m_tab;
    std::shared_ptr<Quad> m_handleArea;
    std::shared_ptr<MultilingualLabel> m_title;
    std::shared_ptr<Quad> m_overlayQuad;
    std::shared_ptr<Button> m_overlayButton;
    double m_viewHeight = 0;
    std::optional<Drag> m_drag;
    bool m_closing = false;
    Scope m_slide{lifetime()};
};

} // namespace gearwick
