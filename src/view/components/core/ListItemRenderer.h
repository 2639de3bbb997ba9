#pragma once

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/TextFormat.h"

namespace gearwick {

class ImageLoaderWithStates;
class Label;

/// The base of the list cells: a picture above a one-line caption, selected by a tap. A cell gets its typed data()
/// through ItemRenderer, and fills itself in commitData():
///
///     class BrandItemRenderer : public ItemRenderer<std::shared_ptr<Brand>, ListItemRenderer> { ... };
class ListItemRenderer : public ItemRendererBase {
public:
    /// The cell was tapped while it was selected. It bubbles.
    static constexpr EventType<> ITEM_SELECTED_AGAIN{"itemSelectedAgain"};

    ListItemRenderer();

    [[nodiscard]] Rgb textColor() const { return m_textColor; }
    void setTextColor(Rgb color);
    void setBold(bool bold);
    [[nodiscard]] TextFormat getTextFormat() const;

    /// Null until the cell has initialised.
    [[nodiscard]] const std::shared_ptr<Label>& label() const { return m_label; }
    [[nodiscard]] const std::shared_ptr<ImageLoaderWithStates>& imageLoader() const { return m_imageLoader; }

    /// Both are read when the caption is made.
    int fontSize = 7;
    bool useBitmapFont = false;

protected:
    static constexpr double LABEL_HEIGHT = 13;

    /// Puts the caption, then the picture view, on top of what a subclass has added so far.
    void initialize() override;
    /// Runs commitData(), commitSelection() and layout(), as far as they are due.
    void draw() override;

    virtual void commitData() {}
    virtual void commitSelection();
    /// May measure the cell. True asks for a layout even though the size is as it was.
    virtual bool autoSizeIfNeeded() { return false; }
    virtual void layout();
    virtual void touchHandler(const TouchEvent& event);
    [[nodiscard]] virtual bool useEmbeddedFont() const;

private:
    [[nodiscard]] TextFormat getBitmapFontTextFormat() const;
    [[nodiscard]] TextFormat getTextFieldTextFormat() const;
    void updateTextFormat();

    std::shared_ptr<Label> m_label;
    std::shared_ptr<ImageLoaderWithStates> m_imageLoader;
    Rgb m_textColor = 0x2D3327;
    bool m_bold = false;
};

} // namespace gearwick
