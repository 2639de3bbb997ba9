#pragma once

#include "view/core/StackedScreenMediator.h"

namespace gearwick {

class TuningsListScreen;
namespace Notifications {
struct TuningsLoaded;
}

/// Fills the garage in batches as the user pages towards its end, and starts over when a tuning is saved or deleted.
class TuningsListScreenMediator : public StackedScreenMediator {
public:
    explicit TuningsListScreenMediator(const std::shared_ptr<TuningsListScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;

private:
    void loadMoreIfDue();
    void requestBatch();
    void takeBatch(const Notifications::TuningsLoaded& batch);
    void endBatch();
    void repeatCancelledBatch();
    void refresh();
    void openSelectedTuning();

    TuningsListScreen& m_screen;
    bool m_allTunningsLoaded = false;
    bool m_awaitsBatch = false;
};

} // namespace gearwick
