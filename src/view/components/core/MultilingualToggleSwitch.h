#pragma once

#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"

namespace gearwick {

class Button;
class MultilingualButton;

/// A switch with two titled sides, a sliding thumb and a title above. It sends CHANGE when the thumb has arrived.
class MultilingualToggleSwitch : public Control, public Multilingual {
public:
    explicit MultilingualToggleSwitch(bool leftIsSelected);

    /// During a slide this still names the side that the thumb is leaving.
    [[nodiscard]] bool leftIsSelected() const { return m_leftIsSelected; }
    /// Puts the thumb on a side at once, without CHANGE.
    void setLeftIsSelected(bool left);

    void setLeftTitle(const QString& title);
    void setRightTitle(const QString& title);
    void setTopTitle(const QString& title);

    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;

private:
    std::shared_ptr<MultilingualButton> addTitle(double fontSize);
    void startSlide();
    void slide();
    [[nodiscard]] double thumbXFor(bool left) const;

    std::shared_ptr<Button> m_touchButton;
    std::shared_ptr<DisplayObject> m_track;
    std::shared_ptr<DisplayObject> m_thumb;
    std::shared_ptr<MultilingualButton> m_leftLabel;
    std::shared_ptr<MultilingualButton> m_rightLabel;
    std::shared_ptr<MultilingualButton> m_topLabel;
    bool m_leftIsSelected;
    bool m_sliding = false;
    Scope m_slide{lifetime()};
};

} // namespace gearwick
