#pragma once

#include "platform/mvc/Proxy.h"

#include <QSet>

#include <vector>

namespace gearwick {

class Car;
class ImageCacher;
class Part;
class PartSlot;
class PersistentImageProvider;

/// Downloads the missing pictures of chosen slots into the picture cache, so that a car can be tuned without a network.
///
/// A download goes: `prepareForDownload`, `addPartSlotForDownload` for each slot, `startDownload`. Unless it is
/// cancelled it ends with CAR_PARTS_DOWNLOADED, CAR_PARTS_DOWNLOAD_FAILED or CAR_PARTS_DOWNLOAD_CACHING_FAILED.
class PartSlotsProxy : public Proxy {
public:
    static constexpr auto NAME = "PartSlotsProxy";
    /// How many pictures are fetched at once.
    static constexpr int maxGroupSize = 30;

    PartSlotsProxy() : Proxy(NAME) {}

    /// Starts a new list of slots with those that every drawing of the car needs and that are not cached in full.
    void prepareForDownload(const Car& car);
    void addPartSlotForDownload(std::shared_ptr<PartSlot> partSlot);
    /// Does nothing while a download runs.
    void startDownload(const Car& car);
    /// Sends nothing.
    void cancelDownload();
    [[nodiscard]] bool isDownloading() const { return m_isDownloading; }

    /// Deletes all cached pictures of these slots.
    static void deleteDownloadedPartSlots(const Car& car, const std::vector<std::shared_ptr<PartSlot>>& partSlots);

    /// Gets the fraction done: 0 at the start, then after every picture. The last report follows the notification.
    Callback<void(double)> progressHandler;

private:
    [[nodiscard]] std::shared_ptr<ImageCacher> makeJob();
    void queuePicturesOf(const std::shared_ptr<Part>& part);
    void queueIfMissing(const std::shared_ptr<PersistentImageProvider>& picture);
    void startJobs();
    void finishJob(ImageCacher& job);
    void fail(Topic<> notification);

    std::vector<std::shared_ptr<PartSlot>> m_slots;
    std::vector<std::shared_ptr<PersistentImageProvider>> m_queue;
    std::vector<std::shared_ptr<ImageCacher>> m_idleJobs;
    std::vector<std::shared_ptr<ImageCacher>> m_runningJobs;
    /// The cache files of all pictures queued. Parts share pictures, and a slot can be listed twice.
    QSet<QString> m_queuedFiles;
    int m_completedCount = 0;
    bool m_isDownloading = false;
};

} // namespace gearwick
