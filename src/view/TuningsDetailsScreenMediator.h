#pragma once

#include "view/core/StackedScreenMediator.h"

namespace gearwick {

class Car;
class SavedCarLoader;
class SharingFlow;
class TuningsDetailsScreen;

/// Loads the car of the tuning that the garage's details screen shows, and opens, shares or deletes that tuning.
class TuningsDetailsScreenMediator : public StackedScreenMediator {
public:
    explicit TuningsDetailsScreenMediator(const std::shared_ptr<TuningsDetailsScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;
    void onRemove() override;

private:
    void setUpSharing();
    void loadCar();
    void showCar(const std::shared_ptr<Car>& car);
    void forgetCar();
    void openTuningScreen();
    void askToDelete();
    void deleteTuning();
    void endDeletion(bool deleted);
    void updateButtons();

    TuningsDetailsScreen& m_screen;
    std::shared_ptr<SavedCarLoader> m_carLoader;
    std::shared_ptr<SharingFlow> m_sharing;
    /// The car of the tuning on show; null until it has come.
    std::shared_ptr<Car> m_car;
    std::shared_ptr<AlertView> m_question;
    bool m_deleting = false;
    bool m_sharingPicture = false;
};

} // namespace gearwick
