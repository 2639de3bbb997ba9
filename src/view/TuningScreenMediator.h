#pragma once

#include "view/core/StackedScreenMediator.h"

namespace gearwick {

class Car;
class CarBackground;
class CarEditor;
class ColorPickerFlow;
class PhotoFlow;
class SaveFlow;
class SharingFlow;
class TuningScreen;

/// The controller of the tuning screen. It gets the car onto the screen, and sees to the fullscreen view, the pop-ups,
/// the pending tuning and the way back. Changing the car is CarEditor's job, and each longer errand has its flow.
class TuningScreenMediator : public StackedScreenMediator {
public:
    explicit TuningScreenMediator(const std::shared_ptr<TuningScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;
    void onRemove() override;
    void stackedScreenBackButtonSelectedHandler() override;

private:
    void startFlows();
    void listenToButtons();

    void obtainCar();
    void loadCar();
    void handleCarLoaded(const std::shared_ptr<Car>& car);
    void drawCar();
    void setLocked(bool locked);

    void enterFullscreen();
    void leaveFullscreen();
    void showSettings(const QImage& pictureFromCamera);
    void showBackground(const std::shared_ptr<CarBackground>& background);
    void savePendingTuning() const;

    TuningScreen& m_screen;
    /// Null until the car has arrived.
    std::shared_ptr<Car> m_car;
    std::shared_ptr<CarEditor> m_editor;
    std::shared_ptr<ColorPickerFlow> m_colorPicker;
    std::shared_ptr<PhotoFlow> m_photo;
    std::shared_ptr<SaveFlow> m_saving;
    std::shared_ptr<SharingFlow> m_sharing;
    bool m_inFullscreen = false;
};

} // namespace gearwick
