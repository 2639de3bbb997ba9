#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Touch.h"
#include "platform/runtime/EventDispatcher.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

namespace gearwick {

class Painter;
class Sprite;

enum class HitMode {
    /// Passes over hidden and untouchable objects, as a finger does.
    ForTouch,
    IncludeHidden,
};

/// Something with a place on the display list. Lengths are in points and angles in radians, clockwise; a value that is
/// not finite is ignored by every setter.
class DisplayObject : public EventDispatcher {
public:
    /// Sent to an object and then to its descendants when they come onto the stage or its native layer.
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    /// Sent likewise once they are off it, which includes a move from one parent to another.
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Sent once to each object on the path of a touch that changed, innermost first. It cannot be stopped on its way;
    /// see Stage::claimTouch().
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    /// Where the pivot lies in the parent.
    [[nodiscard]] double x() const { return m_x; }
    [[nodiscard]] double y() const { return m_y; }
    [[nodiscard]] QPointF position() const { return {m_x, m_y}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    /// The point, in the object's own coordinates, that it is placed by and scaled and turned about.
    [[nodiscard]] double pivotX() const { return m_pivotX; }
    [[nodiscard]] double pivotY() const { return m_pivotY; }
    void setPivotX(double x);
    void setPivotY(double y);
    void setPivot(double x, double y);
    void centerPivot();

    [[nodiscard]] double scaleX() const { return m_scaleX; }
    [[nodiscard]] double scaleY() const { return m_scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    void setRotation(double radians);

    /// The size in the parent's coordinates. Setting it scales the object, unless a subclass has a size of its own.
    [[nodiscard]] virtual double width() const;
    [[nodiscard]] virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual void setSize(double width, double height);

    /// From 0 to 1; it multiplies with the ancestors'.
    [[nodiscard]] double alpha() const { return m_alpha; }
    virtual void setAlpha(double alpha);

    [[nodiscard]] bool visible() const { return m_visible; }
    virtual void setVisible(bool visible);

    /// When false, touches pass through the object and all that is in it.
    [[nodiscard]] bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }

    /// Without a mode of its own, an object blends as its parent does.
    [[nodiscard]] std::optional<BlendMode> blendMode() const { return m_blendMode; }
    void setBlendMode(std::optional<BlendMode> mode);

    /// The brightness filter: this much, from -1 to 1, is added to each colour channel of the object and all that is in
    /// it, after the tint; alpha is kept. It needs no extra pass and no memory, and 0 switches it off.
    [[nodiscard]] double brightnessAdjustment() const { return m_brightnessAdjustment; }
    void setBrightnessAdjustment(double adjustment);

    [[nodiscard]] Sprite* parent() const { return m_parent; }
    [[nodiscard]] bool isOnStage() const { return m_onStage; }
    /// This destroys the object when its parent was the only owner.
    void removeFromParent();

    /// From the object's own coordinates to its parent's.
    [[nodiscard]] const QTransform& transform() const;
    /// From the object's own coordinates to those of `space`, or to stage points when that is null.
    [[nodiscard]] QTransform transformTo(const DisplayObject* space) const;
    [[nodiscard]] QPointF localToGlobal(QPointF local) const;
    [[nodiscard]] QPointF globalToLocal(QPointF global) const;

    /// What the object covers in its own coordinates.
    [[nodiscard]] virtual QRectF localBounds() const = 0;
    /// What it covers in its parent's.
    [[nodiscard]] QRectF bounds() const { return transform().mapRect(localBounds()); }
    [[nodiscard]] QRectF boundsIn(const DisplayObject* space) const;

    /// The topmost object at a point of this object's own coordinates, or null.
    [[nodiscard]] virtual DisplayObject* hitTest(QPointF local, HitMode mode);

    /// Draws the object in its own coordinates. It must not add or remove objects.
    virtual void render(Painter& painter) = 0;
    /// Asks for a new frame if the object can be seen. The setters do it; a subclass calls it when render() would draw
    /// something else.
    void requestRedraw();
    /// Where render() may change the colour of the screen, in the object's own coordinates: its bounds, unless it draws
    /// beyond them. The screen is opaque and shows no alpha, so an additive drawing of black changes nothing there.
    [[nodiscard]] virtual QRectF drawnBounds() const { return localBounds(); }

    /// Takes the object off its parent and, for it and all that is in it, runs onDispose() and ends the lifetime, so
    /// that listeners, tweens and loads stop. It is never drawn or hit again but stays safe to call.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

protected:
    DisplayObject() = default;

    /// Frees textures and the like. It runs once, before the lifetime ends; an override ends by calling its base's. An
    /// object that is destroyed without dispose() does not get it.
    virtual void onDispose() {}

    /// Whether a hit test of this kind may find the object at all.
    [[nodiscard]] bool acceptsHits(HitMode mode) const;
    /// Whether `point` lies in `rect`, whose right and bottom edges belong to its neighbours.
    [[nodiscard]] static bool covers(const QRectF& rect, QPointF point);

    [[nodiscard]] EventDispatcher* bubbleParent() const override;

private:
    friend class Sprite;
    friend class Stage;

    void setGeometryValue(double& member, double value);
    [[nodiscard]] bool canBeSeen() const;
    /// For a change of how the object's pixels look that leaves them where they are: only its area is drawn anew.
    void requestRedrawInPlace();
    /// From the own coordinates to those of `ancestor`, or to stage points when it is none of the ancestors.
    [[nodiscard]] QTransform transformUpTo(const DisplayObject* ancestor) const;
    [[nodiscard]] bool liesIn(const DisplayObject* ancestor) const;
    void disposeInPlace();
    /// Brings `m_onStage` in line with the parent's and announces the change.
    virtual void updateStagePresence();

    QString m_name;
    Sprite* m_parent = nullptr;
    double m_x = 0;
    double m_y = 0;
    double m_pivotX = 0;
    double m_pivotY = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_alpha = 1;
    double m_brightnessAdjustment = 0;
    std::optional<BlendMode> m_blendMode;
    mutable std::optional<QTransform> m_transform;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_onStage = false;
    bool m_disposed = false;
};

} // namespace gearwick
