#include "model/core/images/CappedLoad.h"

#include "model/core/Constants.h"
#include "model/core/http/URLLoaderObjects.h"
#include "model/core/images/OpenLoadCap.h"
#include "platform/runtime/http/HttpLoader.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

HttpRequest pictureRequest(const QString& url) {
    return {.url = url,
            .idleTimeout = PICTURE_IDLE_TIMEOUT,
            .deadline = std::chrono::milliseconds(constants().IMAGE_REQUESTS_TIMEOUT),
            .isBulk = true,
            .budget = &pictureMemory()};
}

void CappedLoad::start(const std::shared_ptr<OpenLoadCap>& cap, Location location, Handler done) {
    cancel();
    m_done = std::move(done);
    cap->open({m_scope.lifetime(),
               [this, turnGiver = std::weak_ptr(cap), location = std::move(location)] {
                   m_countedBy = turnGiver.lock();
                   m_countedIn = m_countedBy->batch();
                   if (location.url.isEmpty() || (!location.file.isEmpty() && files().exists(location.file)))
                       read(location.file);
                   else
                       download(location.url);
               }},
              {m_scope.lifetime(), [this] { giveUpIfQuiet(); }});
}

void CappedLoad::cancel() {
    m_scope.cancel();
    if (m_loader)
        URLLoaderObjects::getInstance().releaseLoader(std::exchange(m_loader, nullptr));
    if (m_countedBy)
        std::exchange(m_countedBy, nullptr)->close(m_countedIn);
}

void CappedLoad::read(const QString& file) {
    files().readInBackground(file, {m_scope.lifetime(), [this](const std::optional<QByteArray>& bytes) {
                                        if (bytes)
                                            finish(StoredPicture{.bytes = *bytes, .isSaved = true});
                                        else
                                            finish(std::nullopt);
                                    }});
}

void CappedLoad::download(const QString& url) {
    m_loader = URLLoaderObjects::getInstance().takeLoader();
    m_movedAt = timers().now();
    HttpRequest request = pictureRequest(url);
    request.moved = {m_scope.lifetime(), [this] {
                         m_movedAt = timers().now();
                         m_countedBy->moved(m_countedIn);
                     }};
    m_loader->load(request, {m_scope.lifetime(), [this](const HttpResponse& response) {
                                 if (response.isSuccess())
                                     finish(StoredPicture{.bytes = response.body, .downloaded = response.held});
                                 else
                                     finish(std::nullopt);
                             }});
}

void CappedLoad::giveUpIfQuiet() {
    if (m_loader && timers().now() - m_movedAt >= OpenLoadCap::QUIET_BATCH_WAIT)
        finish(std::nullopt);
}

void CappedLoad::finish(const std::optional<StoredPicture>& picture) {
    const Handler done = std::exchange(m_done, {});
    cancel();
    done(picture);
}

} // namespace gearwick
