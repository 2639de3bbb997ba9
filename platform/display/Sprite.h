#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace gearwick {

/// The container of the display list. It owns its children and draws them in order, the last on top. Children may be
/// added from a constructor on.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    /// Makes a child and puts it on top: `m_line = addNew<Quad>(200, 1, 0x6C7578);`
    template <class T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Puts `child` on top, taking it from its old parent; a child of this container only changes its place. Throws
    /// std::invalid_argument for null and for an ancestor.
    void addChild(std::shared_ptr<DisplayObject> child);
    /// The same at `index`, or at the nearest place there is.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for null or another's child. To get rid of a child for good, call its dispose() instead.
    void removeChild(std::shared_ptr<DisplayObject> child);
    void disposeChildren();

    /// Walk a copy of this when the loop may add or remove children.
    [[nodiscard]] const Children& children() const { return m_children; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(m_children.size()); }
    /// Null when there is no such child.
    [[nodiscard]] std::shared_ptr<DisplayObject> childAt(int index) const;
    /// -1 when `child` is not a child.
    [[nodiscard]] int childIndex(const DisplayObject& child) const;
    /// Whether `object` is this container or lies anywhere inside it.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    /// Nothing outside this rectangle, in the container's own coordinates, is drawn or hit.
    [[nodiscard]] const std::optional<QRectF>& clipRect() const { return m_clipRect; }
    void setClipRect(std::optional<QRectF> rect);

    /// The union of the children's bounds, hidden ones included; an empty rectangle at the origin without children.
    [[nodiscard]] QRectF childrenBounds() const;
    /// childrenBounds(), cut to the clip rectangle.
    [[nodiscard]] QRectF localBounds() const override;
    /// What the children draw, within the clip rectangle.
    [[nodiscard]] QRectF drawnBounds() const override;
    /// The topmost descendant at the point; the container itself is never hit.
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;
    void render(Painter& painter) override;

protected:
    /// Disposes the children, which stay in the container.
    void onDispose() override;

private:
    friend class DisplayObject;

    void detach(DisplayObject& child);
    void updateStagePresence() override;

    Children m_children;
    std::optional<QRectF> m_clipRect;
};

} // namespace gearwick
