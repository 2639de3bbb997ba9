#pragma once

#include "view/editing/TuningFlow.h"

namespace gearwick {

class AlertView;
class ColorPickerFlow;

/// Saves the car to the user's garage: signs the user in, asks for a name, takes the snapshots and uploads it all. A
/// tuning that came from the garage, or was saved here before, is replaced.
class SaveFlow : public TuningFlow {
public:
    SaveFlow(TuningScreen& screen, const ColorPickerFlow& colorPicker);

    /// Ends the flow for good, and leaves nothing of it behind.
    void stop();

private:
    void setWaitingForSignIn(bool waiting);
    void askForName();
    void clearScreen(const QString& name);
    void upload(const QString& name);
    void orDropTheSave(const std::function<void()>& step);
    void finish();

    const ColorPickerFlow& m_colorPicker;
    std::shared_ptr<AlertView> m_uploadingAlert;
    bool m_waitingForSignIn = false;
};

} // namespace gearwick
