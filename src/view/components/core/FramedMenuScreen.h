#pragma once

#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/StackedScreen.h"

namespace gearwick {

/// A screen inside a rounded frame with a bottom drawer: tapping or dragging the handle pulls the frame's lower edge up
/// and uncovers a menu band. The frame's height is the drawer's state.
class FramedMenuScreen : public StackedScreen {
public:
    [[nodiscard]] const QString& handleTitle() const { return m_handleTitle; }
    void setHandleTitle(QString title) { assign(m_handleTitle, std::move(title), Invalid::DATA); }

    void openMenu();
    /// `resultHandler` is called only at the end of an animated closing.
    void closeMenu(bool animated = false, Callback<void()> resultHandler = {});
    /// Calls menuShown() or menuHidden() when the drawer has begun to open or has closed since the last call.
    void checkAndInformForMenuStatus();
    /// Whether the drawer was open, by any amount, at that last call.
    [[nodiscard]] bool menuVisible() const { return m_menuVisible; }

    /// False makes the handle ignore new touches.
    bool handleTouchable = true;
    /// True keeps every touch from moving the drawer.
    bool menuAlwaysOpen = false;
    /// Set by subclasses and their views while the menus are locked.
    bool locked = false;

protected:
    [[nodiscard]] virtual std::shared_ptr<Texture> handleTexture() const = 0;
    [[nodiscard]] virtual int handleWidth() const;
    /// Null for a screen without a menu band.
    [[nodiscard]] virtual std::shared_ptr<Texture> menuBackgroundTexture() const { return nullptr; }
    [[nodiscard]] virtual int menuHeight() const { return 0; }

    /// Adds the frame's parts on top of what the screen holds so far.
    void initialize() override;
    void draw() override;
    /// Follows every change of the frame's height.
    virtual void layoutMenuViews();
    /// Gets every touch on the screen, and applies the drawer's rules.
    virtual void touchHandler(const TouchEvent& event);
    virtual void menuShown();
    virtual void menuHidden();

    /// Whether the drawer is being animated.
    [[nodiscard]] bool tweening() const { return m_runningAnimations > 0; }

    // The parts are null until initialize().
    [[nodiscard]] const std::shared_ptr<Scale9Image>& frameImage() const { return m_frameImage; }
    [[nodiscard]] const std::shared_ptr<Scale3Image>& handleBarImage() const { return m_handleBarImage; }
    [[nodiscard]] const std::shared_ptr<MultilingualLabel>& handleTitleLabel() const { return m_handleTitleLabel; }
    [[nodiscard]] const std::shared_ptr<Scale3Image>& menuBackground() const { return m_menuBackground; }
    /// Points at the selected entry of a subclass's menu; hidden at first.
    [[nodiscard]] const std::shared_ptr<Image>& arrowImage() const { return m_arrowImage; }

private:
    struct Drag {
        int touchId;
        double startY;
        double startHeight;
    };

    void beginDrag(const Touch& touch);
    void endDrag(const Touch& touch, const Drag& drag);
    void animateDrawer(bool open, Callback<void()> resultHandler = {});
    void setFrameHeight(double height);
    [[nodiscard]] double openHeight() const { return actualHeight() - menuHeight(); }

    std::shared_ptr<Scale9Image> m_frameImage;
    std::shared_ptr<Scale3Image> m_handleBarImage;
    std::shared_ptr<Scale3Image> m_menuBackground;
    std::shared_ptr<MultilingualLabel> m_handleTitleLabel;
    std::shared_ptr<Image> m_arrowImage;
    QString m_handleTitle;
    std::optional<Drag> m_drag;
    int m_runningAnimations = 0;
    bool m_menuVisible = false;
};

} // namespace gearwick
