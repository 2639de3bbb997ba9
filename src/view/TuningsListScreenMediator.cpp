/*
 * Loads the garage's tunings batch by batch, with m_awaitsBatch marking the one under way.
 * Reaching the last page asks for the next batch, and takeBatch() or endBatch() closes the wait. A
 * saved or deleted tuning makes refresh() clear both flags and start the screen over.
 */
#include "view/TuningsListScreenMediator.h"

#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "view/DisplayNotifications.h"
#include "view/components/tunings/TuningsListScreen.h"

namespace gearwick {

using namespace Notifications;

namespace {

constexpr Seconds REFRESH_DELAY_AFTER_DELETION = 1s;

} // namespace

TuningsListScreenMediator::TuningsListScreenMediator(const std::shared_ptr<TuningsListScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen) {}

void TuningsListScreenMediator::listNotificationInterests() {
    on(TUNINGS_LOADED, [this](const TuningsLoaded& batch) { takeBatch(batch); });
    on(TUNINGS_LOADING_FAILED, [this] { endBatch(); });
    on(TUNING_SAVED, [this] { refresh(); });
    // Ending the wait first makes takeBatch() ignore a batch asked for before the deletion.
    on(TUNING_DELETED, [this] {
        endBatch();
        clock().delayCall(lifetime(), REFRESH_DELAY_AFTER_DELETION, [this] { refresh(); });
    });
    // Every request of the shared client is cancelled when a screen above this one closes or fails to load its car.
    on(CANCEL_ALL_HTTP_REQUESTS, [this] { repeatCancelledBatch(); });
    on(CAR_TUNNING_LOADING_FAILED, [this] { repeatCancelledBatch(); });
    StackedScreenMediator::listNotificationInterests();
}

void TuningsListScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    onView(TuningsListScreen::PAGE_REACHED, [this] { loadMoreIfDue(); });
    onView(TuningsListScreen::TUNING_SELECTED, [this] { openSelectedTuning(); });
}

// Pages count from 0: with 3 pages, reaching page 2 asks for more.
void TuningsListScreenMediator::loadMoreIfDue() {
    if (m_screen.pageReached() == m_screen.pagesCount() - 1 && !m_allTunningsLoaded && !m_awaitsBatch)
        requestBatch();
}

// The count of loaded tunings tells where the batch begins, so a repeated request asks for the
// same one. Without a user the wait just ends.
void TuningsListScreenMediator::requestBatch() {
    const auto user = retrieveProxy<UsersProxy>().currentUser();
    if (!user)
        return endBatch();
    m_awaitsBatch = true;
    showLoadingAlert();
    retrieveProxy<TuningsProxy>().loadTunings(m_screen.loadedTuningsCount(), *user);
}

// A batch nobody waits for, such as one overtaken by refresh(), is dropped so that its tunings are
// not added twice.
void TuningsListScreenMediator::takeBatch(const TuningsLoaded& batch) {
    if (!m_awaitsBatch)
        return;
    endBatch();
    m_allTunningsLoaded = batch.lastPage;
    m_screen.addTunings(batch.tunnings);
    m_screen.showNoTuningsMessage(m_screen.loadedTuningsCount() == 0);
}

void TuningsListScreenMediator::endBatch() {
    m_awaitsBatch = false;
    hideAlert();
}

void TuningsListScreenMediator::repeatCancelledBatch() {
    // Later, because several screens may be closing, this one among them.
    clock().delayCall(lifetime(), 0s, [this] {
        // Read after the delay, so a batch that has ended meanwhile is not requested again.
        if (m_awaitsBatch)
            requestBatch();
    });
}

void TuningsListScreenMediator::refresh() {
    m_allTunningsLoaded = false;
    m_awaitsBatch = false;
    m_screen.refresh();
}

// The send reads the selected index, so the selection is cleared after it.
void TuningsListScreenMediator::openSelectedTuning() {
    sendNotification(DISPLAY_TUNINGS_DETAILS_SCREEN, {m_screen.selectedIndex(), m_screen.addedTunings()});
    m_screen.unselectSelectedTunning();
}

} // namespace gearwick
