#pragma once

#include "model/cars/Car.h"
#include "view/components/core/PopUp.h"

namespace gearwick {

class DownloadsDefCarSlotView;
class DownloadsProgressView;
class DownloadsRowView;
class MultilingualButton;
class ScrollContainer;

/// Lists a car's slots, to download their pictures for use without a network or to delete them again. It can be closed
/// only in the selection state. Its states are for after it has initialised.
class DownloadsPopUp : public PopUp, public Multilingual {
public:
    static constexpr EventType<> CLEAN_CACHE_SELECTED{"cleanCacheSelected"};
    static constexpr EventType<> DOWNLOAD_SELECTED{"DownloadSelected"};
    static constexpr EventType<> DELETE_SELECTED{"DeleteSelected"};
    /// A pop-up that would be no wider than this leaves less of the stage free.
    static constexpr double MIN_WIDTH = 300;

    DownloadsPopUp();

    void setSaveDefCar(bool keep);
    void setDownloadButtonEnabled(bool enabled);
    void setDeleteButtonEnabled(bool enabled);
    /// It holds the size still to download, and is not shown.
    [[nodiscard]] Label& totalValueLabel() const { return *m_totalValueLabel; }

    void enterIntializationState() { enterStatusState("initializing"); }
    void enterPreparingState() { enterStatusState("preparingForDownload"); }
    void enterDeletionState() { enterStatusState("deleting"); }
    /// The view is disposed with the next change of state.
    void enterDownloadingState(const std::shared_ptr<DownloadsProgressView>& view);
    /// Makes the rows the first time, and refreshes them afterwards.
    void enterSelectionState();
    void refreshPartSlotViews();

    void updateWithLanguage(const Language& language) override;

    std::shared_ptr<Car> car;
    /// Those that are primal or have no parts get no row.
    Car::Slots partSlotsForDownload;

protected:
    void initialize() override;
    void draw() override;

private:
    void addButton(const std::shared_ptr<MultilingualButton>& button, const QString& name, EventType<> event);
    void layoutContent();
    void makeRows();
    void placeRows();
    void enterStatusState(const QString& textKey);
    void showOnly(const DisplayObject* part);

    Language m_language;
    bool m_saveDefCar = false;
    std::vector<std::shared_ptr<DownloadsRowView>> m_rows;
    std::shared_ptr<DownloadsDefCarSlotView> m_defCarRow;

    std::shared_ptr<ScrollContainer> m_rowContainer;
    std::shared_ptr<MultilingualButton> m_downloadButton;
    std::shared_ptr<MultilingualButton> m_deleteButton;
    std::shared_ptr<MultilingualButton> m_cleanCacheButton;
    std::shared_ptr<MultilingualLabel> m_totalLabel;
    std::shared_ptr<MultilingualLabel> m_totalValueLabel;
    std::shared_ptr<MultilingualLabel> m_statusLabel;
    std::shared_ptr<DownloadsProgressView> m_progressView;
};

} // namespace gearwick
