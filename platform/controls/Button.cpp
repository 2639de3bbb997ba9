/*
 * Follows a single touch from its start on the button and triggers if it ends within the touch
 * area. Setters only store a value and mark what is out of date; draw() then puts the right skin
 * and icon in place and positions the content. Both measure() and layoutContent() take their sizes
 * from iconSpace() and fitLabel(), so a change to either affects the button's size as well as its
 * layout.
 */
#include "platform/controls/Button.h"

namespace gearwick {

Button::Button() : m_label(addNew<Label>(QString(), TextFormat{.align = HorizontalAlign::Center})) {
    setHitsAsWhole(true);
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
    // A button that is taken away under a finger would otherwise stay down and still wait for that
    // touch.
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] {
        m_touchId.reset();
        setDown(false);
    });
}

void Button::setLabel(QString label) {
    m_label->setText(std::move(label));
    invalidate(Invalid::LAYOUT);
}

void Button::setLabelFormat(TextFormat format) {
    m_label->setFormat(std::move(format));
    invalidate(Invalid::LAYOUT);
}

void Button::setLabelWordWrap(bool wrap) {
    m_label->setWordWrap(wrap);
    invalidate(Invalid::LAYOUT);
}

void Button::setLabelHtml(bool html) {
    m_label->setHtml(html);
    invalidate(Invalid::LAYOUT);
}

void Button::setLabelOffset(QPointF offset) {
    assign(m_labelOffset, offset, Invalid::LAYOUT);
}

void Button::setDefaultSkin(std::shared_ptr<DisplayObject> skin) {
    // The size is read before draw() stretches the skin to the button. Read later, it would give
    // the stretched size, and the button could not shrink back.
    if (assign(m_defaultSkin, std::move(skin), Invalid::STYLES))
        m_skinSize = m_defaultSkin ? QSizeF(m_defaultSkin->width(), m_defaultSkin->height()) : QSizeF(0, 0);
}

void Button::setDownSkin(std::shared_ptr<DisplayObject> skin) {
    assign(m_downSkin, std::move(skin), Invalid::STYLES);
}

void Button::setDefaultIcon(std::shared_ptr<DisplayObject> icon) {
    assign(m_defaultIcon, std::move(icon), Invalid::STYLES);
}

void Button::setDownIcon(std::shared_ptr<DisplayObject> icon) {
    assign(m_downIcon, std::move(icon), Invalid::STYLES);
}

void Button::setIconPosition(std::optional<QPointF> position) {
    assign(m_iconPosition, position, Invalid::LAYOUT);
}

void Button::setHorizontalAlign(HorizontalAlign align) {
    assign(m_horizontalAlign, align, Invalid::LAYOUT);
}

void Button::setGap(double gap) {
    assign(m_gap, gap, Invalid::LAYOUT);
}

void Button::setPadding(QMarginsF padding) {
    assign(m_padding, padding, Invalid::LAYOUT);
}

void Button::draw() {
    show(m_shownSkin, m_down && m_downSkin ? m_downSkin : m_defaultSkin, 0);
    // The skin lies at the bottom and the icon right above it, or at the bottom itself when there
    // is no skin. The label, a child since construction, thus stays on top.
    show(m_shownIcon, currentIcon(), m_shownSkin ? 1 : 0);
    if (m_shownSkin)
        m_shownSkin->setSize(actualWidth(), actualHeight());
    layoutContent();
}

QSizeF Button::measure() const {
    const QSizeF icon = iconSpace();
    const QSizeF text = fitLabel();
    // Only a shift to the right needs more room. With an icon of 20, a gap of 5, a shift of 4 and
    // a text of 60, the content is 89 wide; paddings of 10 make it 109, and a skin 120 wide raises
    // that to 120.
    const double shift = label().isEmpty() ? 0 : std::max(0.0, m_labelOffset.x());
    const QSizeF content(icon.width() + shift + text.width(), std::max(icon.height(), text.height()));
    return content.grownBy(m_padding).expandedTo(m_skinSize);
}

void Button::trigger() {
    dispatchEvent(TRIGGERED);
}

void Button::handleTouch(const TouchEvent& event) {
    if (!m_touchId) {
        if (const auto began = event.touchOn(*this, TouchPhase::Began))
            m_touchId = began->id;
    }
    const auto touch = m_touchId ? event.touchWithId(*m_touchId) : std::nullopt;
    // An event that no longer contains the followed touch counts as its end, so the button comes
    // up and the id is dropped.
    const bool over = !touch || touch->isOver();
    // A finger that slides off releases the button but keeps its id, so sliding back presses it
    // again.
    const bool pressed =
        touch && isEnabled() && acceptsHits(HitMode::ForTouch) && touchRect().contains(touch->locationIn(*this));
    setDown(pressed && !over);
    if (over)
        m_touchId.reset();
    // Listeners run last, when the down state and the id are already settled, since they may
    // change or remove the button. A cancelled touch does not trigger.
    if (pressed && touch->phase == TouchPhase::Ended)
        trigger();
}

void Button::setDown(bool down) {
    assign(m_down, down, Invalid::STATE);
}

void Button::show(std::shared_ptr<DisplayObject>& shown, std::shared_ptr<DisplayObject> wanted, int index) {
    if (shown == wanted)
        return;
    removeChild(std::exchange(shown, std::move(wanted)));
    if (shown)
        addChildAt(shown, index);
}

void Button::layoutContent() {
    const QRectF room = localBounds() - m_padding;
    const QSizeF icon = iconSpace();
    const QSizeF text = fitLabel();
    // Centred in a room of 200, an icon space of 25 and a text of 75 leave 100 free, so the icon
    // starts 50 from the room's left edge and the label 75. The label's offset is added afterwards
    // and does not move the icon.
    const double left = room.left() + alignedOffset(m_horizontalAlign, room.width() - icon.width() - text.width());
    if (m_shownIcon)
        m_shownIcon->setPosition(m_iconPosition.value_or(QPointF(left, room.center().y() - icon.height() / 2)));
    m_label->setPosition(QPointF(left + icon.width(), room.center().y() - text.height() / 2) + m_labelOffset);
}

QSizeF Button::iconSpace() const {
    const auto icon = currentIcon();
    // An icon with a fixed position takes no space from the label.
    if (!icon || m_iconPosition)
        return {0, 0};
    return {icon->width() + (label().isEmpty() ? 0 : m_gap), icon->height()};
}

QSizeF Button::fitLabel() const {
    if (label().isEmpty())
        return {0, 0};
    const double taken = m_padding.left() + m_padding.right() + iconSpace().width() + std::max(0.0, m_labelOffset.x());
    // A label has to be limited before it is measured, as word wrap can change its height. With a
    // width of 200, paddings of 10 and an icon space of 25, it may be 155 wide.
    m_label->setMaxWidth(explicitWidth().value_or(maxWidth()) - taken);
    return m_label->actualSize();
}

} // namespace gearwick
