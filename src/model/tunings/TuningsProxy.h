#pragma once

#include "model/core/ServiceProxy.h"

#include <QImage>
#include <QJsonObject>

#include <optional>
#include <vector>

namespace gearwick {

struct Tuning;
struct User;

/// Lists, saves and deletes the user's tunings, and keeps the pending tuning: the one that survives the application
/// going to the background.
class TuningsProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "TuningsProxy";

    explicit TuningsProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

    /// Loads the page after the first `startIndex` tunings. Sends TUNINGS_LOADED or TUNINGS_LOADING_FAILED, unless
    /// another page is asked for first.
    void loadTunings(int startIndex, const User& user);
    /// Sends TUNING_DELETED or TUNING_DELETION_FAILED.
    void deleteTuning(const Tuning& tuning);
    /// Uploads the pictures, of which any may be null, and then saves the tuning: as a new one, which gets its id, or
    /// over its earlier version. Sends TUNING_SAVED or TUNING_NOT_SAVED.
    void addTuning(const std::shared_ptr<Tuning>& tuning, std::vector<QImage> snapshots, QImage withoutNeon,
                   QImage carForBackground, bool byReplacing = false, QImage background = {});

    static void savePendingTuning(const Tuning& tuning);
    [[nodiscard]] static bool hasPendingTuning();
    /// Nothing when the file is missing or unreadable.
    [[nodiscard]] static std::optional<QJsonObject> getPendingTuningJSON();
    static void deletePendingTuning();

private:
    struct Save;

    void uploadPictures(const std::shared_ptr<Save>& save, const HttpResult& uploadUrls);
    void countUpload(const std::shared_ptr<Save>& save, bool uploaded);
    void sendTuning(const std::shared_ptr<Save>& save);
    static void endSave(const Save& save, bool saved);

    Scope m_pageLoad{lifetime()};
};

} // namespace gearwick
