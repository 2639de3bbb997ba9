#pragma once

#include "model/languages/Multilingual.h"
#include "platform/controls/List.h"
#include "view/components/core/StackedScreen.h"
#include "view/components/tunings/TuningCollection.h"

namespace gearwick {

class MultilingualLabel;
class Quad;
class Scale9Image;

/// The garage: the user's saved tunings as tiles, six to a page.
class TuningsListScreen : public StackedScreen, public Multilingual {
public:
    /// A page has become the current one: the first at the start and after a refresh, then each that is scrolled to.
    static constexpr EventType<> PAGE_REACHED{"PageReached"};
    static constexpr EventType<> TUNING_SELECTED{"TuningSelected"};

    TuningsListScreen();

    /// The page that was last reported; -1 before the screen initialises.
    [[nodiscard]] int pageReached() const { return m_pageReached; }
    [[nodiscard]] int pagesCount() const;

    /// The collection itself, which follows every later change.
    [[nodiscard]] const std::shared_ptr<TuningCollection>& addedTunings() const { return m_list->dataProvider(); }
    [[nodiscard]] int loadedTuningsCount() const { return m_list->itemCount(); }
    void addTunings(std::vector<std::shared_ptr<Tuning>> tunings);
    /// Empties the collection and starts again on the first page.
    void refresh();

    /// Null and -1 while no tile is selected.
    [[nodiscard]] std::shared_ptr<Tuning> selectedTuning() const { return m_list->selectedItem(); }
    [[nodiscard]] int selectedIndex() const { return m_list->selectedIndex(); }
    void unselectSelectedTunning() { m_list->clearSelection(); }

    void showNoTuningsMessage(bool visible);
    void updateWithLanguage(const Language& language) override;

protected:
    void initialize() override;
    void draw() override;

private:
    void setUpList();
    void layoutList(double topBarHeight);
    void reachPage(int index);

    std::shared_ptr<Quad> m_background;
    std::shared_ptr<List<std::shared_ptr<Tuning>>> m_list;
    std::shared_ptr<MultilingualLabel> m_noTuningsLabel;
    std::shared_ptr<Scale9Image> m_frame;
    std::shared_ptr<Quad> m_topBar;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
    int m_pageReached = -1;
    /// From a refresh to the next batch. A covered list does not count its pages again, so its count is outdated.
    bool m_refreshed = false;
};

} // namespace gearwick
