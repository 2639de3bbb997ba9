#pragma once

#include "platform/controls/Invalidation.h"
#include "platform/display/Sprite.h"

#include <limits>

namespace gearwick {

/// The base of all controls. It builds its parts once, in initialize(), and brings them up to date in draw(), which
/// runs before the next frame when something has called invalidate().
///
/// A control has a size of its own, which leaves its scale alone. A side that nobody has set is measured. The kit's
/// labels, buttons and image loaders measure on demand; a control that measures in draw() needs a validate() first.
class Control : public Sprite {
public:
    /// Sent once, right after initialize().
    static constexpr EventType<> INITIALIZE{"initialize"};
    /// Sent after a draw() that found or left the control at a new size.
    static constexpr EventType<> RESIZE{"resize"};
    /// The control's value has changed: its selection, its state or its text.
    static constexpr EventType<> CHANGE{"change"};

    Control();

    /// Marks what has changed, and asks for a draw(). Off the stage, that waits until the control is back.
    void invalidate(InvalidationFlag flag = Invalid::ALL);
    /// Within draw(): whether this pass has to deal with `flag`. Elsewhere: whether the next one will.
    [[nodiscard]] bool isInvalid(InvalidationFlag flag) const;
    /// Initialises and draws now if that is due, also off the stage. Within the control's own draw() it does nothing.
    void validate();
    [[nodiscard]] bool isInitialized() const { return m_phase == Phase::Ready; }

    [[nodiscard]] double width() const override { return actualWidth() * std::abs(scaleX()); }
    [[nodiscard]] double height() const override { return actualHeight() * std::abs(scaleY()); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The size in the control's own coordinates, which is the one to lay out its parts by.
    [[nodiscard]] double actualWidth() const;
    [[nodiscard]] double actualHeight() const;
    [[nodiscard]] QSizeF actualSize() const { return {actualWidth(), actualHeight()}; }

    /// Nothing while that side is left to be measured.
    [[nodiscard]] std::optional<double> explicitWidth() const { return m_explicitWidth; }
    [[nodiscard]] std::optional<double> explicitHeight() const { return m_explicitHeight; }
    void clearExplicitWidth() { setExplicitSide(m_explicitWidth, std::nullopt); }

    /// Limits the measured width; an explicit width holds over it.
    [[nodiscard]] double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double width);

    /// A disabled control still takes touches but does not act on them.
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// When true, a touch within touchRect() hits the control itself and its children are never asked. When false,
    /// as at first, only the children can be hit.
    void setHitsAsWhole(bool asWhole) { m_hitsAsWhole = asWhole; }
    /// The rectangle given to setTouchRect(), or else the bounds, grown evenly to the least touch size.
    [[nodiscard]] virtual QRectF touchRect() const;
    void setTouchRect(std::optional<QRectF> rect) { m_touchRect = rect; }
    void setMinTouchSize(QSizeF size) { m_minTouchSize = size; }

    [[nodiscard]] QRectF localBounds() const override { return {QPointF(), actualSize()}; }
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;

protected:
    /// Builds the parts. It runs once: when the control first reaches the stage, or at an earlier validate().
    virtual void initialize() {}
    /// Deals with whatever isInvalid(). In the first pass everything is.
    virtual void draw() {}

    /// The size that the control would like; by default, the last one given to setMeasuredSize().
    [[nodiscard]] virtual QSizeF measure() const { return m_measuredSize; }
    /// Gives the sides that nobody has set. Returns whether the control's size changed, which makes SIZE invalid,
    /// within draw() for the rest of this pass.
    bool setMeasuredSize(double width, double height);

    /// For setters: stores a value that differs and invalidates. Returns whether it did.
    template <class T>
    bool assign(T& member, std::type_identity_t<T> value, InvalidationFlag flag) {
        if (member == value)
            return false;
        member = std::move(value);
        invalidate(flag);
        return true;
    }

private:
    friend class ValidationQueue;
    enum class Phase { New, Initializing, Ready };

    void initializeOnce();
    void enqueue();
    void setExplicitSide(std::optional<double>& side, std::optional<double> length);

    InvalidationFlags m_pending{Invalid::ALL};
    /// What the draw() under way deals with; nothing outside it.
    std::optional<InvalidationFlags> m_drawing;
    std::optional<double> m_explicitWidth;
    std::optional<double> m_explicitHeight;
    double m_maxWidth = std::numeric_limits<double>::infinity();
    QSizeF m_measuredSize{0, 0};
    QSizeF m_drawnSize{0, 0};
    std::optional<QRectF> m_touchRect;
    QSizeF m_minTouchSize{0, 0};
    Phase m_phase = Phase::New;
    bool m_queued = false;
    bool m_enabled = true;
    bool m_hitsAsWhole = false;
};

/// Validates every control in and below `object`, parents first: for drawing what is not on the stage.
void validateAll(DisplayObject& object);

} // namespace gearwick
