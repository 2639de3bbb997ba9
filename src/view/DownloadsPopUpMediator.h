#pragma once

#include "model/cars/Car.h"
#include "view/core/PopUpMediator.h"

namespace gearwick {

class DownloadsPartSlotView;
class DownloadsPopUp;

/// Runs the downloads pop-up: counts what is in the cache, and downloads or deletes the entries that the user ticked.
class DownloadsPopUpMediator : public PopUpMediator {
public:
    explicit DownloadsPopUpMediator(const std::shared_ptr<DownloadsPopUp>& popUp);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    void open();
    void updateSelection(const DownloadsPartSlotView& row);
    void updateButtons();

    void prepareDownload();
    void startDownload();
    void endDownload(const QString& alertKey = {});
    void deleteSelected();

    /// Lets the state that was just entered be seen before `work` holds up the frames. It replaces a step that waits.
    void afterPause(std::function<void()> work);
    void returnToSelection();

    std::shared_ptr<DownloadsPopUp> m_view;
    Car::Slots m_expandedPartSlots;
    /// In the order in which they were ticked.
    Car::Slots m_selectedPartSlots;
    Scope m_nextStep{lifetime()};
};

} // namespace gearwick
