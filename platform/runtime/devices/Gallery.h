#pragma once

#include "platform/runtime/Callback.h"

#include <QImage>

namespace gearwick {

struct PickResult {
    enum class Status { Picked, Cancelled, Undecodable };

    Status status = Status::Cancelled;
    /// Already turned upright by its EXIF orientation; null unless picked.
    QImage picture;
};

/// The device's photo gallery. Its handlers are called once, never inside the call that takes them.
class Gallery {
public:
    virtual ~Gallery() = default;

    [[nodiscard]] virtual bool canAddPictures() const = 0;
    virtual void addPicture(const QImage& picture, Callback<void(bool added)> done) = 0;

    [[nodiscard]] virtual bool canBrowse() const = 0;
    /// Lets the user choose a picture. A picker that is a pop-over points at `anchor`, in device pixels.
    void pickPicture(const QRect& anchor, const Callback<void(const PickResult& result)>& done);

protected:
    /// Answers with the chosen file, or with an empty text when the user cancels.
    virtual void browse(const QRect& anchor, Callback<void(const QString& file)> done) = 0;
};

} // namespace gearwick
