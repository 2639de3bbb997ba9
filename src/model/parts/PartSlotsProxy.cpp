/*
 * Collects the pictures that are missing from the cache for a list of slots and fetches them with
 * a fixed set of reusable jobs. startDownload() fills the queue once, and startJobs() pairs
 * waiting pictures with idle jobs. Each finished job comes back through finishJob(), which calls
 * startJobs() again until queue and running jobs are both empty. An error in one job ends the
 * whole download.
 */
#include "model/parts/PartSlotsProxy.h"

#include "model/Notifications.h"
#include "model/cars/Car.h"
#include "model/core/images/ImageCacher.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

void PartSlotsProxy::prepareForDownload(const Car& car) {
    // This also stops a download that is still running and empties the list of slots, so slots
    // must be added after this call, not before.
    cancelDownload();
    for (const auto name : {SlotName::SHADOW, SlotName::BODY, SlotName::BLACK}) {
        if (const auto slot = car.getPossiblePartSlot(name); slot && slot->percentLoaded < 1)
            m_slots.push_back(slot);
    }
}

// A slot added while a download runs is not fetched: startDownload() has already read the list,
// which is emptied at the end.
void PartSlotsProxy::addPartSlotForDownload(std::shared_ptr<PartSlot> partSlot) {
    m_slots.push_back(std::move(partSlot));
}

void PartSlotsProxy::startDownload(const Car& car) {
    if (m_isDownloading)
        return;
    progressHandler(0);
    m_isDownloading = true;

    QStringList partFolders;
    for (const auto& slot : m_slots) {
        for (const auto& part : slot->possibleParts) {
            // The folder is noted even if its pictures are cached already, and before anything has
            // arrived. Cancelling does not take the note back.
            if (part->folder != Part::DEFAULT_FOLDER)
                partFolders += PictureCache::folder(car.path, {slot->name(), part->folder});
            queuePicturesOf(part);
        }
    }
    retrieveProxy<UsersProxy>().bookkeeping().setArrOfCustDownloads(partFolders, car.id);

    std::generate_n(std::back_inserter(m_idleJobs), maxGroupSize, [this] { return makeJob(); });
    startJobs();
}

// Also the reset at the end of every download. startJobs() and fail() call it before they notify,
// so a listener already finds isDownloading() false.
void PartSlotsProxy::cancelDownload() {
    for (const auto& job : m_runningJobs)
        job->cancel();
    m_runningJobs.clear();
    m_idleJobs.clear();
    m_queue.clear();
    m_queuedFiles.clear();
    m_slots.clear();
    m_completedCount = 0;
    m_isDownloading = false;
}

void PartSlotsProxy::deleteDownloadedPartSlots(const Car& car,
                                               const std::vector<std::shared_ptr<PartSlot>>& partSlots) {
    for (const auto& slot : partSlots) {
        const QString folder = PictureCache::folder(car.path, {slot->name()});
        retrieveProxy<UsersProxy>().bookkeeping().deleteArrOfCustDownload(folder, car.id);
        // The groups of a split slot share one folder, so it may be gone already.
        if (files().remove(folder))
            slot->percentLoaded = 0;
    }
}

std::shared_ptr<ImageCacher> PartSlotsProxy::makeJob() {
    auto job = std::make_shared<ImageCacher>();
    job->cache = true;
    job->completeHandler = {lifetime(), [this](ImageCacher& done) { finishJob(done); }};
    job->errorHandler = {lifetime(), [this](ImageCacher&) { fail(Notifications::CAR_PARTS_DOWNLOAD_FAILED); }};
    job->cachingErrorHandler = {lifetime(),
                                [this](ImageCacher&) { fail(Notifications::CAR_PARTS_DOWNLOAD_CACHING_FAILED); }};
    return job;
}

void PartSlotsProxy::queuePicturesOf(const std::shared_ptr<Part>& part) {
    const auto queueLayersOf = [this](const Part& owner) {
        for (const auto& material : owner.possibleMaterials()) {
            for (const auto& picture : material->images()) {
                // Thumbs.db is the thumbnail cache that Windows leaves in folders, not a picture.
                if (!picture->downloadUrl().contains("Thumbs.db"))
                    queueIfMissing(picture);
            }
        }
    };
    // The part's own picture is fetched for editable slots only, the layers below for every slot.
    // Subparts contribute only their layers.
    if (const auto slot = part->parentSlot.lock(); slot && slot->isEditable)
        queueIfMissing(part);
    queueLayersOf(*part);
    for (const auto& subpart : part->subparts)
        queueLayersOf(*subpart);
}

void PartSlotsProxy::queueIfMissing(const std::shared_ptr<PersistentImageProvider>& picture) {
    const QString file = picture->localFile();
    // Files already on disk are not entered in the set, so they do not count towards the progress
    // either.
    if (m_queuedFiles.contains(file) || files().exists(file))
        return;
    m_queuedFiles.insert(file);
    m_queue.push_back(picture);
}

void PartSlotsProxy::startJobs() {
    // If everything was cached from the start, this is reached straight from startDownload(), and
    // no progress but the initial 0 is reported.
    if (m_queue.empty() && m_runningJobs.empty()) {
        cancelDownload();
        sendNotification(Notifications::CAR_PARTS_DOWNLOADED);
        return;
    }
    // Pictures are taken from the back, so those queued last come first. With 45 missing pictures,
    // 30 start and 15 wait for a job to become idle.
    for (; !m_queue.empty() && !m_idleJobs.empty(); m_queue.pop_back(), m_idleJobs.pop_back()) {
        ImageCacher& job = *m_runningJobs.emplace_back(m_idleJobs.back());
        job.persistentImageProvider = m_queue.back();
        job.source = m_queue.back()->remoteUrl();
        job.important = m_queue.back()->important();
        job.load();
    }
}

void PartSlotsProxy::finishJob(ImageCacher& job) {
    // This reference keeps the job alive while startJobs() may empty both job lists.
    const auto done = sharedFrom(&job);
    // A job that is no longer listed as running was cancelled, and its late result must not count.
    if (std::erase(m_runningJobs, done) == 0)
        return;
    m_idleJobs.push_back(done);
    // Worked out before startJobs(), which resets both numbers after the last picture. The divisor
    // is at least 1, since this job's file is in the set. The third of 120 pictures gives 0.025.
    const double progress = ++m_completedCount / static_cast<double>(m_queuedFiles.size());
    startJobs();
    progressHandler(progress);
}

void PartSlotsProxy::fail(Topic<> notification) {
    cancelDownload();
    sendNotification(notification);
}

} // namespace gearwick
