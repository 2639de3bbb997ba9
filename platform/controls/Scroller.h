#pragma once

#include "platform/controls/Control.h"

#include <QMarginsF>

namespace gearwick {

class ScrollAxis;

enum class ScrollPolicy {
    /// The finger scrolls this way when the content is larger than the view.
    Auto,
    /// It always does, if only against the ends.
    On,
    Off,
};

/// The base of all that scrolls. The content follows the finger, glides on, gives softly at its ends and can snap to
/// pages. A touch that scrolls, or that stops a glide, is cancelled for everything in the scroller.
///
/// The view is the scroller without its padding. Unless its size is set, a scroller is as large as its content. What is
/// added with addChild() lies above the content, is not clipped and does not scroll.
class Scroller : public Control {
public:
    /// The scroll position has changed, for whatever reason.
    static constexpr EventType<> SCROLL{"scroll"};

    ~Scroller() override;

    void setHorizontalScrollPolicy(ScrollPolicy policy) { m_horizontalPolicy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { m_verticalPolicy = policy; }

    /// From 0 to maxScrollPosition(), and a little beyond while the content is pulled against an end.
    [[nodiscard]] QPointF scrollPosition() const;
    [[nodiscard]] double horizontalScrollPosition() const { return scrollPosition().x(); }
    [[nodiscard]] double verticalScrollPosition() const { return scrollPosition().y(); }
    /// As of the last validation.
    [[nodiscard]] QPointF maxScrollPosition() const;
    /// Validates, and scrolls to the nearest position there is: at once, or easing out over `duration`.
    void scrollToPosition(QPointF position, Seconds duration = 0s);
    /// Whether a finger, a glide or scrollToPosition() is moving the content.
    [[nodiscard]] bool isScrolling() const;

    /// Makes the content come to rest on a multiple of the view's width; a flick turns one page.
    void setSnapToPages(bool snap);
    /// The page that fills most of the view.
    [[nodiscard]] int horizontalPageIndex() const;
    /// At least 1, as of the last validation.
    [[nodiscard]] int horizontalPageCount() const;

    /// Left, top, right, bottom. It does not scroll.
    void setPadding(QMarginsF padding);
    /// Whether the content is cut off at the view's edges, as it is at first. Content that is not can also be touched
    /// outside the scroller.
    void setClipContent(bool clip);
    /// Whether items that lie outside the scroller are hidden; off at first. It overrides their own visibility.
    void setHidesItemsOutOfView(bool hide);

    /// The scroller itself is hit wherever nothing in it is.
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;

protected:
    Scroller();

    void draw() override;

    /// Places the items for a view of this size, in which a side that is still to be measured is 0, and returns the
    /// size of the content. It runs when DATA, LAYOUT or SIZE is invalid.
    virtual QSizeF layoutContent(QSizeF viewSize) = 0;
    /// Runs in every draw(), last, with the part of the content that lies within the scroller's bounds.
    virtual void showContent([[maybe_unused]] const QRectF& visibleArea) {}

    /// The container that scrolls.
    [[nodiscard]] Sprite& content() const { return *m_content; }
    [[nodiscard]] QSizeF viewSize() const;
    [[nodiscard]] bool hidesItemsOutOfView() const { return m_hidesItemsOutOfView; }
    /// Stops whatever moves the content and puts it back at its start.
    void resetScrollPosition();

private:
    void measureContent();
    void handleTouch(const TouchEvent& event);
    void beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    void endTouch(std::optional<Seconds> throwTime);
    /// Shows where the axes are now, and keeps frames coming for just as long as they move.
    void followAxes();
    void applyScrollPosition();

    std::shared_ptr<Sprite> m_viewport;
    std::shared_ptr<Sprite> m_content;
    std::unique_ptr<ScrollAxis> m_horizontal;
    std::unique_ptr<ScrollAxis> m_vertical;
    QMarginsF m_padding;
    QPointF m_announcedPosition;
    ScrollPolicy m_horizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy m_verticalPolicy = ScrollPolicy::Auto;
    std::optional<int> m_touchId;
    bool m_clipContent = true;
    bool m_hidesItemsOutOfView = false;
    bool m_animating = false;
    Scope m_animation{lifetime()};
};

} // namespace gearwick
