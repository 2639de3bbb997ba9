/*
 * Holds the child list of a container, whose order is both the drawing order and, reversed, the
 * order of hit testing. The list owns the children, while each child points back with a plain
 * m_parent, so adding, detaching and destroying have to change both together. Loops that may run
 * listeners walk a copy of the list and check m_parent again, because a listener may remove or
 * move children meanwhile.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace gearwick {

Sprite::~Sprite() {
    // A child can outlive the container through another shared pointer, and its plain back pointer
    // would then dangle.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), std::numeric_limits<int>::max());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    const auto self = sharedFrom(this);
    if (child && child->m_parent != this && !liesIn(child.get())) {
        // A listener that hears of the removal may give the child yet another parent.
        while (child->m_parent)
            child->removeFromParent();
    }
    // Tested again after the removal above, whose listeners may have put this container inside the
    // child.
    if (!child || liesIn(child.get()))
        throw std::invalid_argument("A child must exist and must not contain its parent.");

    // Taken out before the insertion, so the index counts the remaining children: moving A to 1 in
    // A, B, C gives B, A, C.
    if (child->m_parent == this)
        std::erase(m_children, child);
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->m_parent = this;
    if (child->visible())
        requestRedraw();
    if (child->isOnStage() != isOnStage())
        child->updateStagePresence();
}

void Sprite::removeChild(std::shared_ptr<DisplayObject> child) {
    if (child && child->m_parent == this)
        detach(*child);
}

void Sprite::disposeChildren() {
    const auto self = sharedFrom(this);
    for (const auto& child : Children(m_children)) {
        if (child->m_parent == this)
            child->dispose();
    }
}

void Sprite::detach(DisplayObject& child) {
    child.requestRedraw();
    const auto place = m_children.begin() + childIndex(child);
    // The child must be in the list, as childIndex() would otherwise give -1. Moving its pointer
    // out keeps the child alive through the erasure and the stage update, even if the list held
    // the last reference.
    const auto keptAlive = std::move(*place);
    m_children.erase(place);
    child.m_parent = nullptr;
    if (child.isOnStage())
        child.updateStagePresence();
}

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? m_children[index] : nullptr;
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(m_children, [&](const auto& other) { return other.get() == &child; });
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    return object.liesIn(this);
}

void Sprite::setClipRect(std::optional<QRectF> rect) {
    if (std::exchange(m_clipRect, rect) != rect)
        requestRedraw();
}

QRectF Sprite::childrenBounds() const {
    QRectF united;
    for (const auto& child : m_children) {
        if (const QRectF bounds = child->bounds(); !bounds.isNull())
            united |= bounds;
    }
    return united;
}

QRectF Sprite::localBounds() const {
    return m_clipRect ? childrenBounds() & *m_clipRect : childrenBounds();
}

QRectF Sprite::drawnBounds() const {
    QRectF united;
    for (const auto& child : m_children)
        united |= child->transform().mapRect(child->drawnBounds());
    return m_clipRect ? united & *m_clipRect : united;
}

DisplayObject* Sprite::hitTest(QPointF local, HitMode mode) {
    if (!acceptsHits(mode) || (m_clipRect && !covers(*m_clipRect, local)))
        return nullptr;
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        bool hasArea = false;
        // A child scaled to zero has no inverse transform and so cannot be hit.
        const QTransform toChild = (*child)->transform().inverted(&hasArea);
        if (DisplayObject* hit = hasArea ? (*child)->hitTest(toChild.map(local), mode) : nullptr)
            return hit;
    }
    return nullptr;
}

void Sprite::render(Painter& painter) {
    if (m_clipRect)
        painter.clipTo(*m_clipRect);
    for (const auto& child : m_children)
        painter.draw(*child);
}

void Sprite::onDispose() {
    for (const auto& child : Children(m_children)) {
        if (child->m_parent == this)
            child->disposeInPlace();
    }
    DisplayObject::onDispose();
}

void Sprite::updateStagePresence() {
    // The container's own state comes first, as the children are compared with it.
    DisplayObject::updateStagePresence();
    for (const auto& child : Children(m_children)) {
        if (child->m_parent == this && child->isOnStage() != isOnStage())
            child->updateStagePresence();
    }
}

} // namespace gearwick
