/*
 * Scripted devices that note what they were asked and answer from their public fields. Answers go
 * through answerLater(), except for the browser's immediate result and the end of a sound, which
 * follows the test's timers.
 */
#include "support/FakeDevices.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"

namespace gearwick::test {

namespace {

/// By way of a worker, so that settling waits for the answer.
template <class Answer>
void answerLater(const Lifetime& owner, Answer answer) {
    // The job itself does nothing; the answer is given in the completion handler, under the
    // owner's lifetime.
    runtime().workers().run(
        owner, [] { return true; }, [answer](bool) { answer(); });
}

} // namespace

bool FakeBrowser::open(const QUrl& url) {
    if (refuses)
        return false;
    openedUrls.append(url.toString(QUrl::FullyEncoded));
    return true;
}

bool FakeCamera::start(const CameraFormat& wanted, FrameHandler onFrame) {
    mode = wanted;
    running = !view.isNull();
    answerLater(onFrame.lifetime(), [this, onFrame] {
        // Checked again on delivery, so a stop() before the answer holds the frame back.
        if (running)
            onFrame(view);
    });
    return running;
}

void FakeGallery::addPicture(const QImage& picture, Callback<void(bool)> done) {
    if (!failsToAdd)
        pictures.push_back(picture);
    // The result is fixed at the call; changing failsToAdd afterwards does not alter it.
    answerLater(done.lifetime(), [done, added = !failsToAdd] { done(added); });
}

void FakeGallery::browse(const QRect& anchor, Callback<void(const QString&)> done) {
    browsedAt.push_back(anchor);
    answerLater(done.lifetime(), [done, file = fileToPick] { done(file); });
}

void FakeKeychain::read(Callback<void(const std::optional<QByteArray>&)> done) {
    // Unlike addPicture(), this looks at the fields when answering, so a write() made in between
    // is seen.
    answerLater(done.lifetime(), [this, done] { done(available ? std::optional(secret) : std::nullopt); });
}

void FakeKeychain::write(const QByteArray& newSecret, Callback<void()> done) {
    secret = newSecret;
    answerLater(done.lifetime(), done);
}

bool FakeSoundOutput::play(const QString&, double volume, Callback<void()> finished) {
    if (!available)
        return false;
    volumes.push_back(volume);
    // A clip ends only when the test advances time by CLIP_DURATION.
    timers().delayCall(finished.lifetime(), CLIP_DURATION, finished);
    return true;
}

} // namespace gearwick::test
