#pragma once

#include "platform/mvc/Notifier.h"

class QImage;

namespace gearwick {

class TuningSettingsPopUp;
struct PickResult;

/// The way of a photo from the gallery or the camera to the service: picked, checked, cut to size and handed to the
/// backgrounds proxy, whose notifications tell how it went.
class BackgroundUpload : public Notifier {
public:
    explicit BackgroundUpload(std::shared_ptr<TuningSettingsPopUp> popUp) : m_popUp(std::move(popUp)) {}

    /// Lets the user choose a photo, and uploads it or says why not.
    void pickFromGallery();
    /// Uploads a photo of any size.
    void upload(QImage photo);
    /// Stops at whatever step the photo has reached. Nothing is sent.
    void cancel();

private:
    void takePick(const PickResult& pick);

    std::shared_ptr<TuningSettingsPopUp> m_popUp;
    Scope m_step{lifetime()};
};

} // namespace gearwick
