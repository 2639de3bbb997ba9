/*
 * Lets the user tick part slots of one car and then download or delete them. Each operation puts
 * the view into a busy state, waits for a short pause, does its work and comes back through
 * returnToSelection, which recounts the sizes and refreshes the buttons. The ticked slots in
 * m_selectedPartSlots are shared by the button rules, the download and the deletion. Delayed steps
 * all renew the one scope m_nextStep, so two of them never wait side by side. A download ends by a
 * notification or by the user's cancel, and both paths meet in endDownload.
 */
#include "view/DownloadsPopUpMediator.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/cars/CarsProxy.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/parts/DownloadEntries.h"
#include "model/parts/PartSlot.h"
#include "model/parts/PartSlotsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/Runtime.h"
#include "view/components/core/AlertView.h"
#include "view/components/downloads/DownloadsDefCarSlotView.h"
#include "view/components/downloads/DownloadsPartSlotView.h"
#include "view/components/downloads/DownloadsPopUp.h"
#include "view/components/downloads/DownloadsProgressView.h"

#include <algorithm>

namespace gearwick {

using namespace Notifications;

namespace {

constexpr auto MODULE = "DownloadsPopUpMediator";
constexpr int WHEEL_GROUPS = 3;
constexpr Seconds PAUSE = 0.5s;
/// How long a finished download goes on showing its percentage.
constexpr Seconds FINISHED_PAUSE = 0.3s;

} // namespace

DownloadsPopUpMediator::DownloadsPopUpMediator(const std::shared_ptr<DownloadsPopUp>& popUp)
    : PopUpMediator(popUp), m_view(popUp) {}

void DownloadsPopUpMediator::listNotificationInterests() {
    on(CAR_PARTS_DOWNLOADED, [this] {
        runtime().setIdleMode(IdleMode::Normal);
        // A cancel during these 0.3 s calls endDownload directly; its afterPause renews m_nextStep
        // and so drops this waiting call. Without a cancel, about 0.8 s pass before the selection
        // is back: 0.3 s here and 0.5 s in endDownload.
        clock().delayCall(m_nextStep.renew(), FINISHED_PAUSE, [this] { endDownload(); });
    });
    on(CAR_PARTS_DOWNLOAD_FAILED, [this] {
        Logger::e("handlePartsFailedDownload", MODULE);
        endDownload("noInternetConnection");
    });
    on(CAR_PARTS_DOWNLOAD_CACHING_FAILED, [this] { endDownload("noEnoughDiskSpace"); });
    PopUpMediator::listNotificationInterests();
}

void DownloadsPopUpMediator::onRegister() {
    PopUpMediator::onRegister();
    onView(DisplayObject::ADDED_TO_STAGE, [this] { open(); });
    // The casts here are to references, so an event from a target of another type throws
    // std::bad_cast instead of yielding null.
    onView(DownloadsPartSlotView::SELECTION_STATE_CHANAGED,
           [this](Event& event) { updateSelection(dynamic_cast<DownloadsPartSlotView&>(event.target())); });
    // The default car is no part slot: its tick is stored at once under the car's id and never
    // enters m_selectedPartSlots, so by itself it does not enable the download button.
    onView(DownloadsDefCarSlotView::SELECTION_DEF_CAR_STATE_CHANAGED, [this](Event& event) {
        const bool keep = dynamic_cast<DownloadsDefCarSlotView&>(event.target()).isSelectedForDownload();
        retrieveProxy<UsersProxy>().setSaveDefCar(keep, m_view->car->id);
        updateButtons();
    });
    onView(DownloadsPopUp::DOWNLOAD_SELECTED, [this] { prepareDownload(); });
    onView(DownloadsPopUp::DELETE_SELECTED, [this] { deleteSelected(); });
    onView(DownloadsPopUp::CLEAN_CACHE_SELECTED, [] { retrieveProxy<UsersProxy>().deleteAllCache(); });
}

// The view's car must be set by the time the delayed step runs, since it is dereferenced there.
// The expanded slots have to be in place before returnToSelection, which counts them.
void DownloadsPopUpMediator::open() {
    m_view->totalValueLabel().setText("0 MB");
    m_view->enterIntializationState();
    afterPause([this] {
        m_expandedPartSlots = getExpandedPartSlots(*m_view->car, SlotName::DISKS, WHEEL_GROUPS);
        m_view->partSlotsForDownload = m_expandedPartSlots;
        returnToSelection();
    });
}

void DownloadsPopUpMediator::updateSelection(const DownloadsPartSlotView& row) {
    if (row.isSelectedForDownload())
        m_selectedPartSlots.push_back(row.partSlot());
    else
        std::erase(m_selectedPartSlots, row.partSlot());
    updateButtons();
}

// Reads percentLoaded, so it must run after each recount as well as after each tick. Ticked slots
// at 0 and 40 percent enable both buttons, slots that are all at 0 enable only the download, and
// an empty selection enables neither. The total has two decimals: 12.5 is shown as "12.50 MB".
void DownloadsPopUpMediator::updateButtons() {
    m_view->setDeleteButtonEnabled(
        std::ranges::any_of(m_selectedPartSlots, [](const auto& slot) { return slot->percentLoaded > 0; }));
    m_view->setDownloadButtonEnabled(!m_selectedPartSlots.empty());
    m_view->totalValueLabel().setText(QString::number(megabytesToDownload(m_selectedPartSlots), 'f', 2) + " MB");
}

void DownloadsPopUpMediator::prepareDownload() {
    // Stays in force through the whole download; the success notification and endDownload set it
    // back to normal.
    runtime().setIdleMode(IdleMode::KeepAwake);
    m_view->enterPreparingState();
    afterPause([this] {
        try {
            startDownload();
        } catch (const std::exception& error) {
            Logger::e(QString("downloadsPopUpDownloadSelectedHandler:") + error.what(), MODULE);
        }
    });
}

void DownloadsPopUpMediator::startDownload() {
    const auto progressView = std::make_shared<DownloadsProgressView>();
    progressView->language = currentLanguage();
    progressView->addEventListener(DownloadsProgressView::CANCEL_SELECTED, lifetime(), [this] { endDownload(); });
    m_view->enterDownloadingState(progressView);

    // After an earlier failure, writes would be skipped without a report.
    BitmapDataUtil::clearWritingError();
    auto& proxy = retrieveProxy<PartSlotsProxy>();
    proxy.prepareForDownload(*m_view->car);
    // The handler keeps the progress view by plain reference, so it is bound to that view's
    // lifetime and not to the mediator's.
    proxy.progressHandler = {progressView->lifetime(),
                             [&view = *progressView](double done) { view.setProgress(done); }};
    for (const auto& slot : m_selectedPartSlots)
        proxy.addPartSlotForDownload(slot);
    proxy.startDownload(*m_view->car);
}

/// However it ended. `alertKey` names the reason of a failure.
void DownloadsPopUpMediator::endDownload(const QString& alertKey) {
    // Cancels and failures come here without having reset the idle mode; after a success this
    // merely repeats the reset.
    runtime().setIdleMode(IdleMode::Normal);
    m_view->enterIntializationState();
    // The key is captured by value because the caller's string may be gone when the pause is over.
    // The proxy is stopped before the sizes are counted, and the alert comes last, over a view
    // that is already back in selection.
    afterPause([this, alertKey] {
        retrieveProxy<PartSlotsProxy>().cancelDownload();
        returnToSelection();
        if (!alertKey.isEmpty())
            AlertView::showBox(translate("mob_alertsAndOverlays", alertKey));
    });
}

void DownloadsPopUpMediator::deleteSelected() {
    m_view->enterDeletionState();
    afterPause([this] {
        // The ticked slots stay in m_selectedPartSlots, so they can be downloaded again without
        // being ticked anew.
        PartSlotsProxy::deleteDownloadedPartSlots(*m_view->car, m_selectedPartSlots);
        returnToSelection();
    });
}

void DownloadsPopUpMediator::afterPause(std::function<void()> work) {
    clock().delayCall(m_nextStep.renew(), PAUSE, std::move(work));
}

/// Counts every entry anew, since the groups of a slot share its folder.
void DownloadsPopUpMediator::returnToSelection() {
    // The recount has to come first: updateButtons works from the figures of the slots, and the
    // selection state should appear with buttons and total already right.
    CarsProxy::updatePartSlotsSizes(*m_view->car, m_expandedPartSlots);
    updateButtons();
    m_view->enterSelectionState();
}

} // namespace gearwick
