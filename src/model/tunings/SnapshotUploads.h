#pragma once

#include "model/core/http/SnapshotFile.h"

#include <QJsonValue>

#include <vector>

namespace gearwick {

/// The pictures that go with a saved tuning. Any of them may be null.
struct TuningPictures {
    std::vector<QImage> snapshots;
    QImage withoutNeon;
    QImage carForBackground;
    QImage background;
};

/// One picture on its way to blob storage.
struct SnapshotUpload {
    /// Names the local copy.
    int number = 0;
    QImage picture;
    QString url;
    SnapshotFormat format;
};

/// One upload for each URL in the service's answer for which there is a picture. Throws ParseError.
std::vector<SnapshotUpload> planSnapshotUploads(const TuningPictures& pictures, const QJsonValue& uploadUrls);

} // namespace gearwick
