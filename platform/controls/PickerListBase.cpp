/*
 * Shows a list on the stage right below a button and takes it off again. While open, a drop-down
 * sprite on the stage holds an invisible quad of the stage's size and, above it, the list. What
 * can close the list from outside listens under m_whileOpen, which closeList() cancels. The same
 * list serves each opening and is disposed with the picker.
 */
#include "platform/controls/PickerListBase.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace gearwick {

PickerListBase::PickerListBase(std::shared_ptr<ListBase> list) : m_list(std::move(list)) {
    setButton(std::make_shared<Button>());
    m_list->addEventListener(CHANGE, lifetime(), [this] {
        // draw() asks for the label, so a changed selection has to invalidate the picker.
        invalidate(Invalid::SELECTED);
        dispatchEvent(CHANGE);
    });
    m_list->addEventListener(ListBase::ITEM_TAPPED, lifetime(), [this] { closeList(); });
    // The drop-down is a child of the stage, not of the picker, and would stay behind.
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { closeList(); });
}

void PickerListBase::setButton(std::shared_ptr<Button> button) {
    addChild(button);
    if (button != m_button)
        removeChild(std::exchange(m_button, std::move(button)));
    // Renewing the scope ends the listener on the former button, which may live on elsewhere.
    m_button->addEventListener(Button::TRIGGERED, m_buttonListener.renew(), [this] { openList(); });
    setMeasuredSize(m_button->width(), m_button->height());
    invalidate(Invalid::STYLES);
}

void PickerListBase::openList() {
    if (isOpen() || !isOnStage())
        return;
    m_dropDown = stage().addNew<Sprite>();
    // It is added before the list and so lies below it: it gets the touches that miss the list.
    const auto outside = m_dropDown->addNew<Quad>(stage().stageWidth(), stage().stageHeight());
    outside->setAlpha(0);
    placeList();
    m_dropDown->addChild(m_list);

    const Lifetime whileOpen = m_whileOpen.renew();
    outside->addEventListener(TOUCH, whileOpen, [this, &outside = *outside](const TouchEvent& event) {
        if (event.touchOn(outside, TouchPhase::Ended))
            closeList();
    });
    stage().addEventListener(Stage::RESIZE, whileOpen, [this] { closeList(); });
    stage().keyboard().addKeyHandler({whileOpen, [this](const KeyEvent& event) {
                                          const bool closes = event.key == Qt::Key_Back;
                                          if (closes)
                                              closeList();
                                          return closes;
                                      }});
    dispatchEvent(OPEN);
}

void PickerListBase::closeList() {
    if (!isOpen())
        return;
    m_whileOpen.cancel();
    // isOpen() is false from here on, so a listener that calls closeList() again does nothing.
    const auto dropDown = std::exchange(m_dropDown, nullptr);
    // The list is taken out before the drop-down is disposed, as the next opening needs it.
    dropDown->removeChild(m_list);
    dropDown->dispose();
    dispatchEvent(CLOSE);
}

void PickerListBase::draw() {
    m_button->setSize(actualWidth(), actualHeight());
    m_button->setLabel(buttonLabel());
    m_button->setEnabled(isEnabled());
}

void PickerListBase::onDispose() {
    closeList();
    m_list->dispose();
    Control::onDispose();
}

void PickerListBase::placeList() {
    const QRectF button = boundsIn(nullptr);
    if (!m_list->explicitWidth())
        m_list->setWidth(button.width());
    // A button at (20, 100) that measures 200 by 40 puts the list at (20, 140).
    m_list->setPosition(button.bottomLeft());
}

} // namespace gearwick
