/*
 * Downloads one pack for many waiters and deals its frames out to them. `fetchFrame` queues a
 * waiter and starts the download unless one is running; success and failure both end in
 * `decrypteGWKfile`, which parses the pack, has `keepEntry` save the frames, sets `m_step` and
 * then answers the queue. `m_step` guards the whole path, since bytes are accepted only while it
 * is `Downloading`.
 */
#include "model/parts/MaterialGwkProvider.h"

#include "model/core/images/BitmapDataUtil.h"
#include "model/parts/FrameName.h"
#include "model/parts/PackedFile.h"
#include "model/users/FrameNames.h"
#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

std::shared_ptr<PartMaterialImage> MaterialGwkProvider::addFrame(int frameIndex) {
    const auto self = sharedFrom(this);
    // The pointer shares ownership with the provider but points at the record inside `m_frames`.
    // Map nodes do not move when others are added, so it stays valid, and a second call for the
    // same index returns the existing record.
    return {self, &m_frames.try_emplace(frameIndex, frameIndex, self).first->second};
}

void MaterialGwkProvider::fetchFrame(int frameIndex, const std::shared_ptr<OpenLoadCap>& cap,
                                     CappedLoad::Handler waiter) {
    m_waiters.push_back({frameIndex, std::move(waiter)});
    // The exchange tests and sets the step at once. From `Downloaded` it starts a new download, so
    // a pack can be fetched again.
    if (std::exchange(m_step, Step::Downloading) == Step::Downloading)
        return;
    m_download.start(cap, {.url = m_url}, {lifetime(), [this](const std::optional<StoredPicture>& file) {
                                               if (file)
                                                   decrypteGWKfile(file->bytes, file->downloaded);
                                               else
                                                   decrypteGWKfile({});
                                           }});
}

void MaterialGwkProvider::dropCancelledWaiters() {
    std::erase_if(m_waiters, [](const Waiter& waiter) { return !waiter.handler; });
    if (m_step == Step::Downloading && m_waiters.empty()) {
        // Back to `None`, so that the next `fetchFrame` starts a new download instead of waiting
        // for the cancelled one.
        m_step = Step::None;
        m_download.cancel();
    }
}

bool MaterialGwkProvider::decrypteGWKfile(const QByteArray& bytes, const std::shared_ptr<ByteClaim>& downloaded) {
    if (m_step != Step::Downloading)
        return false;
    const auto pin = lifetime().pin();
    m_download.cancel();

    const PackedFile file = PackedFile::parse(bytes);
    std::map<int, std::optional<StoredPicture>> frames;
    for (const auto& [name, data] : file.entries) {
        // Of two entries for one frame the first is the one in the cache file, so its name has to stay.
        const int frameIndex = FrameName::parse(name).frameIndex;
        if (!frames.contains(frameIndex))
            frames[frameIndex] = keepEntry(frameIndex, name, data, downloaded);
    }

    // Everything is settled before anyone is told, since a waiter may ask for the next frame at once.
    m_step = file.isComplete ? Step::Downloaded : Step::None;
    // The queue is emptied before the first call, so a waiter that calls `fetchFrame` adds to a
    // new list and not to the one being walked. For a frame the pack lacks, `frames[...]` creates
    // an empty optional.
    for (const Waiter& waiter : std::exchange(m_waiters, {}))
        guarded([&] { waiter.handler(frames[waiter.frameIndex]); });
    return file.isComplete;
}

StoredPicture MaterialGwkProvider::keepEntry(int frameIndex, const QString& name, const QByteArray& data,
                                             const std::shared_ptr<ByteClaim>& downloaded) {
    const QString path = PartMaterialImage::nameOfFrameFileByGWKurl(m_url, frameIndex);
    // An existing file is left alone and counts as saved. If writing fails, the frame is still
    // handed out from memory with `isSaved` false.
    const bool isSaved = files().exists(path) || BitmapDataUtil::saveImageBytes(data, path);
    // Frames that `addFrame` never registered are saved too, but without an offset or a stored
    // entry name.
    if (const auto record = m_frames.find(frameIndex); record != m_frames.end()) {
        record->second.applyEntryOffset(name);
        saveNameOfImage(name, path);
    }
    return {.bytes = data, .entryName = name, .isSaved = isSaved, .downloaded = downloaded};
}

void MaterialGwkProvider::frameFoundInCache(int frameIndex, const QString& entryName) {
    // The frame must have been added before; `at` throws for an unknown index.
    m_frames.at(frameIndex).applyEntryOffset(entryName);
    // A running download keeps its step, because `decrypteGWKfile` would otherwise turn its bytes
    // away and leave the waiters unanswered.
    if (m_step == Step::None)
        m_step = Step::Downloaded;
}

void MaterialGwkProvider::saveNameOfImage(const QString& entryName, const QString& nativePath) {
    FrameNames::saveNameOfImage(entryName, nativePath);
}

std::optional<QString> MaterialGwkProvider::nameOfImageByNativePath(const QString& nativePath) {
    return FrameNames::nameOfImageByNativePath(nativePath);
}

} // namespace gearwick
