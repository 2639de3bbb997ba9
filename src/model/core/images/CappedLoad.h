#pragma once

#include "model/core/images/OpenLoadCap.h"
#include "model/core/images/StoredPicture.h"
#include "platform/runtime/http/HttpMessage.h"

namespace gearwick {

class HttpLoader;

/// A picture download that receives nothing for this long fails, so that a stalled host holds up the pictures that
/// can come, and the open-load cap, no longer than this.
inline constexpr Seconds PICTURE_IDLE_TIMEOUT = OpenLoadCap::STALL_TIME_OUT;

/// The request with which every picture and packed file is downloaded. It may take `IMAGE_REQUESTS_TIMEOUT` in all.
HttpRequest pictureRequest(const QString& url);

/// One file read or download at a time, each waiting for its turn under an `OpenLoadCap`.
class CappedLoad {
public:
    /// Gets nothing after a failure.
    using Handler = Callback<void(const std::optional<StoredPicture>& picture)>;

    /// Where the bytes may come from. Either may be left empty.
    struct Location {
        /// Is read if it exists when the load's turn comes.
        QString file;
        /// Is downloaded otherwise.
        QString url;
    };

    /// `owner` is the object that this load is a member of.
    explicit CappedLoad(Lifetime owner) : m_scope(std::move(owner)) {}
    ~CappedLoad() { cancel(); }

    /// Cancels the load under way and starts this one. `done` is called once, never inside this call.
    void start(const std::shared_ptr<OpenLoadCap>& cap, Location location, Handler done);
    /// No call follows.
    void cancel();

private:
    void read(const QString& file);
    void download(const QString& url);
    void finish(const std::optional<StoredPicture>& picture);
    void giveUpIfQuiet();

    Scope m_scope;
    Handler m_done;
    /// Set while the load counts as open.
    std::shared_ptr<OpenLoadCap> m_countedBy;
    OpenLoadCap::Batch m_countedIn = 0;
    std::shared_ptr<HttpLoader> m_loader;
    /// When the download last moved.
    Seconds m_movedAt{};
};

} // namespace gearwick
