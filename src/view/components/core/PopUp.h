#pragma once

#include "platform/controls/Button.h"
#include "platform/display/Scale9Image.h"
#include "view/components/core/MultilingualLabel.h"

namespace gearwick {

/// The base of the pop-ups: a rounded panel with a title tab, a close button and an inner content panel. A subclass
/// sets its final size in its constructor. The device's back key acts like the close button.
class PopUp : public Control {
public:
    static constexpr EventType<> CLOSE_BUTTON_SELECTED{"CloseButtonSelected"};

    PopUp();

    /// Unique within the run; the pop-up's mediator is registered under it.
    [[nodiscard]] QString popUpName() const;

    [[nodiscard]] const QString& title() const { return m_title; }
    void setTitle(QString title) { assign(m_title, std::move(title), Invalid::DATA); }

    /// Whether the pop-up is sliding out or gone.
    [[nodiscard]] bool isClosing() const { return m_closing; }
    /// From now on the pop-up takes neither touches nor keys, so that nothing on it can act twice.
    void beginClosing();

protected:
    void initialize() override;
    void draw() override;

    // The parts are null until initialize().
    [[nodiscard]] const std::shared_ptr<Scale9Image>& backgroundImage() const { return m_backgroundImage; }
    [[nodiscard]] const std::shared_ptr<MultilingualLabel>& titleLabel() const { return m_titleLabel; }
    [[nodiscard]] const std::shared_ptr<Button>& closeButton() const { return m_closeButton; }
    [[nodiscard]] const std::shared_ptr<Scale9Image>& contentBackgroundImage() const {
        return m_contentBackgroundImage;
    }

    /// Adds a line across the middle of the pop-up, to stand in for its content while it is at work.
    std::shared_ptr<MultilingualLabel> addStatusLabel();
    /// Passes the language on to the title and every other multilingual child.
    void passLanguageToChildren(const Language& language);

private:
    void requestClose();
    void addCloseButton();
    bool handleKey(int key);
    void layoutFrame();

    int m_id;
    QString m_title;
    bool m_closing = false;
    std::shared_ptr<Scale9Image> m_backgroundImage;
    std::shared_ptr<Scale9Image> m_titleBackgroundImage;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
    std::shared_ptr<Button> m_closeButton;
    std::shared_ptr<Scale9Image> m_contentBackgroundImage;
};

} // namespace gearwick
