#pragma once

#include "model/settings/Settings.h"
#include "view/components/core/PopUp.h"

#include <QImage>

namespace gearwick {

class BackgroundStrip;
class Car;
class CarBackground;
class MultilingualButton;
class MultilingualCheck;

/// The settings of the tuning screen: the background behind the car, the user's own backgrounds, and autoscroll. Its
/// operations are for after it has initialised.
class TuningSettingsPopUp : public PopUp, public Multilingual {
public:
    using Backgrounds = std::vector<std::shared_ptr<CarBackground>>;

    /// This and the next are about selectedBackground().
    static constexpr EventType<> BACKGROUND_SELECTED{"BackgroundSelected"};
    static constexpr EventType<> DELETE_BACKGROUND_SELECTED{"DeleteBackgroundSelected"};
    static constexpr EventType<> UPLOAD_BACKGROUND_SELECTED{"UploadBackgroundSelected"};
    static constexpr EventType<> SNAPSHOT_CAMERA_SELECTED{"SNAPSHOT_CAMERA_SELECTED"};

    TuningSettingsPopUp();

    void setSettings(const Settings& settings);
    [[nodiscard]] bool autoscrollEnabled() const;

    [[nodiscard]] const Backgrounds& carBackgrounds() const { return m_carBackgrounds; }
    void setCarBackgrounds(Backgrounds backgrounds);
    void updateCarBackgroundsViews();
    /// Null stands for the default background.
    [[nodiscard]] const std::shared_ptr<CarBackground>& selectedBackground() const { return m_selectedBackground; }

    [[nodiscard]] const Button& uploadBackgroundButton() const;
    [[nodiscard]] Children objectsToHideWhileUploading() const;

    void enterUploadingState() { enterState(State::Uploading); }
    void enterDeletingState() { enterState(State::Deleting); }
    void enterNormalState() { enterState(State::Normal); }

    void updateWithLanguage(const Language& language) override;

    /// Only its background is read, as the pop-up initialises.
    std::shared_ptr<Car> car;
    /// A photo that waits to be uploaded, or null.
    QImage bitmapdataFromCamera;
    /// Kept for the mediator; no control shows them.
    std::optional<Language> selectedLanguage;
    std::vector<Language> languages;

protected:
    void initialize() override;
    void draw() override;

private:
    enum class State { Normal, Uploading, Deleting };

    void addStrip();
    void addChecks();
    std::shared_ptr<MultilingualCheck> addCheck(const QString& name);
    std::shared_ptr<MultilingualButton> addButton(const QString& name, Rgb color, EventType<> event);
    void layoutContent();
    void enterState(State state);
    void updateInfoText();
    void report(EventType<> event);
    void reportBackground(EventType<> event, const std::shared_ptr<CarBackground>& background);

    State m_state = State::Normal;
    Language m_language;
    Backgrounds m_carBackgrounds;
    std::shared_ptr<CarBackground> m_selectedBackground;

    std::shared_ptr<MultilingualLabel> m_stripLabel;
    std::shared_ptr<BackgroundStrip> m_strip;
    std::shared_ptr<MultilingualCheck> m_defaultBackgroundCheck;
    std::shared_ptr<MultilingualCheck> m_autoscrollCheck;
    std::shared_ptr<MultilingualButton> m_cameraButton;
    std::shared_ptr<MultilingualButton> m_uploadBackgroundButton;
    std::shared_ptr<MultilingualLabel> m_infoLabel;
};

} // namespace gearwick
