#pragma once

#include "platform/runtime/devices/Gallery.h"

namespace gearwick {

/// A gallery that is a folder of PNG files, on a system where the host asks the user for a file.
class FolderGallery final : public Gallery, public LifetimeOwner {
public:
    /// Answers, after it has returned, with the chosen file or an empty text.
    using Chooser = std::function<void(const QString& folder, Callback<void(const QString& file)> done)>;

    FolderGallery(QString folder, Chooser chooser) : m_folder(std::move(folder)), m_chooser(std::move(chooser)) {}

    [[nodiscard]] bool canAddPictures() const override;
    void addPicture(const QImage& picture, Callback<void(bool)> done) override;
    [[nodiscard]] bool canBrowse() const override { return static_cast<bool>(m_chooser); }

private:
    void browse(const QRect& anchor, Callback<void(const QString&)> done) override;
    [[nodiscard]] QString unusedPath() const;

    QString m_folder;
    Chooser m_chooser;
};

} // namespace gearwick
