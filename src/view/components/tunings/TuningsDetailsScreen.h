#pragma once

#include "view/components/core/ChromeFade.h"
#include "view/components/core/FramedMenuScreen.h"
#include "view/components/tunings/TuningCursor.h"

#include <array>

namespace gearwick {

class Car;
class CarSlider;
class CarView;
class ShareMenuButton;
class TuningPartsView;
class TuningProgressBar;

/// One saved tuning, large: its car, its parts in the drawer, arrows to its neighbours in the garage, and buttons to
/// share, edit and delete it. It sends CHANGE when it is ready for the car of selectedTunning(): at its start and at
/// the end of each slide.
class TuningsDetailsScreen : public FramedMenuScreen, public Multilingual {
public:
    /// The car on show is leaving, and selectedTunning() is already the next one.
    static constexpr EventType<> SLIDE_STARTED{"SlideStarted"};
    static constexpr EventType<> TUNING_BUTTON_SELECTED{"TuningButtonSelected"};
    static constexpr EventType<> DELETE_SELECTED{"DeleteSelected"};
    static constexpr EventType<> SHARE_FB_SELECTED{"SHARE_FB_SELECTED"};
    static constexpr EventType<> SHARE_VK_SELECTED{"SHARE_VK_SELECTED"};

    TuningsDetailsScreen(std::shared_ptr<TuningCollection> tuningsListCollection, int selectedIndex);

    /// Null when the screen was given an index out of range.
    [[nodiscard]] const std::shared_ptr<Tuning>& selectedTunning() const { return m_cursor.tuning(); }
    [[nodiscard]] int selectedIndex() const { return m_cursor.index(); }

    /// Draws the car of the selected tuning and lists its parts. Call it once for each CHANGE.
    void showCar(const std::shared_ptr<Car>& car);
    /// A slide replaces it.
    [[nodiscard]] const std::shared_ptr<CarView>& carView() const;
    /// Whether the pictures of a car have finished loading on this screen; a slide does not clear it.
    [[nodiscard]] bool carLoaded() const { return m_carLoaded; }

    /// Concerns the tuning, delete and share buttons.
    void enableButtons(bool enabled);
    /// Disabled arrows look and act as if the tuning had no neighbours.
    void enableArrows(bool enabled);

    /// Fades out everything but the car, its background and the title.
    void beginScreenShot(Callback<void()> resultHandler);
    void endScreenShot();

    void updateWithLanguage(const Language& language) override;

protected:
    [[nodiscard]] std::shared_ptr<Texture> handleTexture() const override;
    [[nodiscard]] int handleWidth() const override;
    [[nodiscard]] std::shared_ptr<Texture> menuBackgroundTexture() const override;
    [[nodiscard]] int menuHeight() const override;

    void initialize() override;
    void draw() override;
    void layoutMenuViews() override;
    void touchHandler(const TouchEvent& event) override;

private:
    using Direction = TuningCursor::Direction;

    std::shared_ptr<Button> addArrow(const QString& name, Direction direction);
    void addButtons();
    [[nodiscard]] std::array<std::shared_ptr<Button>, 3> buttons() const;
    void layoutButtons();

    [[nodiscard]] bool canSlide(Direction direction) const;
    void slide(Direction direction);
    void announceSelection();
    void updateArrows();
    void updateTitles();
    void reportProgress(double progress);

    TuningCursor m_cursor;
    ChromeFade m_fade{lifetime()};
    bool m_carLoaded = false;
    bool m_arrowsEnabled = true;

    std::shared_ptr<Image> m_background;
    std::shared_ptr<CarSlider> m_cars;
    /// Holds all buttons, the summary and the bar. It fades as a whole, so each keeps an alpha of its own.
    std::shared_ptr<Sprite> m_controls;
    std::shared_ptr<Button> m_previousButton;
    std::shared_ptr<Button> m_nextButton;
    std::shared_ptr<Button> m_deleteButton;
    std::shared_ptr<Button> m_tuningButton;
    std::shared_ptr<ShareMenuButton> m_shareButton;
    std::shared_ptr<TuningPartsView> m_tuningPartsView;
    std::shared_ptr<TuningProgressBar> m_progressBar;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
};

} // namespace gearwick
