#pragma once

#include "platform/controls/Label.h"

namespace gearwick {

/// A button: a skin that is stretched over it, and on that an icon with a label to its right. All three are optional.
/// Unless its size is set, it is as large as its default skin was when given, or as its content if that is larger.
class Button : public Control {
public:
    /// A touch that began on the button has ended within its touch rectangle. It does not bubble.
    static constexpr EventType<> TRIGGERED{"triggered"};

    Button();

    [[nodiscard]] const QString& label() const { return m_label->text(); }
    void setLabel(QString label);
    /// The format's alignment acts between the label's lines; setHorizontalAlign() places the label in the button.
    void setLabelFormat(TextFormat format);
    void setLabelWordWrap(bool wrap);
    void setLabelHtml(bool html);
    /// Moves the label from its usual place. A shift to the right adds to the measured width.
    void setLabelOffset(QPointF offset);
    [[nodiscard]] const Label& labelRenderer() const { return *m_label; }

    void setDefaultSkin(std::shared_ptr<DisplayObject> skin);
    /// Shown in place of the default skin while the button is pressed.
    void setDownSkin(std::shared_ptr<DisplayObject> skin);

    /// The icon keeps its own size.
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon);
    /// Shown in place of the default icon while the button is pressed.
    void setDownIcon(std::shared_ptr<DisplayObject> icon);
    /// Puts the icon's top-left corner here by hand; the label is then placed as if there were no icon.
    void setIconPosition(std::optional<QPointF> position);

    /// Where icon and label lie in the button: in the centre at first. Vertically they are always centred.
    void setHorizontalAlign(HorizontalAlign align);
    /// Between icon and label; 0 at first.
    void setGap(double gap);
    void setPadding(QMarginsF padding);

    /// Whether a finger is on the button.
    [[nodiscard]] bool isDown() const { return m_down; }

protected:
    void draw() override;
    [[nodiscard]] QSizeF measure() const override;

    /// Acts on a tap: sends TRIGGERED.
    virtual void trigger();
    /// The icon of the present state, or null.
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> currentIcon() const {
        return m_down && m_downIcon ? m_downIcon : m_defaultIcon;
    }

private:
    void handleTouch(const TouchEvent& event);
    void setDown(bool down);
    void show(std::shared_ptr<DisplayObject>& shown, std::shared_ptr<DisplayObject> wanted, int index);
    void layoutContent();
    /// The room that the icon takes beside the label.
    [[nodiscard]] QSizeF iconSpace() const;
    /// The label's size within the room that the button can give it.
    [[nodiscard]] QSizeF fitLabel() const;

    std::shared_ptr<Label> m_label;
    std::shared_ptr<DisplayObject> m_defaultSkin;
    std::shared_ptr<DisplayObject> m_downSkin;
    std::shared_ptr<DisplayObject> m_defaultIcon;
    std::shared_ptr<DisplayObject> m_downIcon;
    std::shared_ptr<DisplayObject> m_shownSkin;
    std::shared_ptr<DisplayObject> m_shownIcon;
    QSizeF m_skinSize{0, 0};
    std::optional<QPointF> m_iconPosition;
    QPointF m_labelOffset;
    QMarginsF m_padding;
    HorizontalAlign m_horizontalAlign = HorizontalAlign::Center;
    double m_gap = 0;
    std::optional<int> m_touchId;
    bool m_down = false;
};

} // namespace gearwick
