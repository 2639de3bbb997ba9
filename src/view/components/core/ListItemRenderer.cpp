/*
 * Stores what a cell is told and puts it into a caption and a picture view when the cell is drawn.
 * initialize() makes both children; draw() then runs content, selection and layout in that order,
 * since layout() reads the caption's text. A tap selects the cell, or sends an event if it is
 * selected already.
 */
#include "view/components/core/ListItemRenderer.h"

#include "model/languages/Language.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

ListItemRenderer::ListItemRenderer() {
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { touchHandler(event); });
}

void ListItemRenderer::setTextColor(Rgb color) {
    m_textColor = color;
    updateTextFormat();
}

void ListItemRenderer::setBold(bool bold) {
    m_bold = bold;
    updateTextFormat();
}

void ListItemRenderer::updateTextFormat() {
    // Before initialize() there is no label; the stored values then reach it through
    // getTextFormat() when it is made.
    if (m_label)
        m_label->setFormat(getTextFormat());
}

TextFormat ListItemRenderer::getTextFormat() const {
    return useBitmapFont ? getBitmapFontTextFormat() : getTextFieldTextFormat();
}

TextFormat ListItemRenderer::getBitmapFontTextFormat() const {
    return {Font::OPEN_SANS_SEMI_BOLD, static_cast<double>(fontSize), m_textColor, HorizontalAlign::Center};
}

TextFormat ListItemRenderer::getTextFieldTextFormat() const {
    // m_bold takes effect only here; the bitmap format ignores it.
    return {useEmbeddedFont() ? Font::ARIAL : "", static_cast<double>(fontSize), m_textColor, HorizontalAlign::Center,
            m_bold};
}

bool ListItemRenderer::useEmbeddedFont() const {
    return Language::supportsEmbeddedFont();
}

void ListItemRenderer::initialize() {
    m_label = addNew<Label>(QString(), getTextFormat());
    m_imageLoader = addNew<ImageLoaderWithStates>();
    m_imageLoader->overrideDispose = true;
}

void ListItemRenderer::draw() {
    if (isInvalid(Invalid::DATA))
        commitData();
    if (isInvalid(Invalid::SELECTED))
        commitSelection();
    // autoSizeIfNeeded() stands first because || would skip it, and its measuring, whenever the
    // size is invalid.
    if (autoSizeIfNeeded() || isInvalid(Invalid::SIZE))
        layout();
}

void ListItemRenderer::commitSelection() {
    m_imageLoader->setSelected(isSelected());
}

void ListItemRenderer::layout() {
    m_label->setSize(actualWidth(), LABEL_HEIGHT);
    m_label->setY(actualHeight() - LABEL_HEIGHT);
    // In a cell 60 high the picture gets 47 above a caption, or all 60 without one.
    m_imageLoader->setSize(actualWidth(), m_label->text().isEmpty() ? actualHeight() : actualHeight() - LABEL_HEIGHT);
}

void ListItemRenderer::touchHandler(const TouchEvent& event) {
    const auto touch = event.touchOn(*this, TouchPhase::Ended);
    // A finger lifted elsewhere, though it went down here, selects nothing.
    if (!touch || !contains(stage().objectAt(touch->position)))
        return;
    if (isSelected())
        bubbleEvent(ITEM_SELECTED_AGAIN);
    else
        setSelected(true);
}

} // namespace gearwick
