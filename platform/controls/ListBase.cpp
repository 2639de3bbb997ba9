/*
 * Keeps cells, places and selection in step. Changes to data or layout discard or invalidate;
 * layoutContent() then disposes old cells and computes m_places, from which showContent() makes,
 * moves or disposes cells. Selection runs both ways: setSelectedIndices() tells the cells, and a
 * cell's CHANGE returns through followRenderer(), which stops once both agree.
 */
#include "platform/controls/ListBase.h"

#include "platform/display/Stage.h"

namespace gearwick {

ListBase::ListBase() {
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
}

void ListBase::setLayout(Layout layout) {
    m_layout = layout;
    invalidate(Invalid::LAYOUT);
}

void ListBase::setVirtual(bool isVirtual) {
    assign(m_virtual, isVirtual, Invalid::LAYOUT);
}

std::shared_ptr<ItemRendererBase> ListBase::rendererAt(int index) const {
    const auto entry = m_renderers.find(index);
    return entry == m_renderers.end() ? nullptr : entry->second;
}

void ListBase::setAllowMultipleSelection(bool allow) {
    m_allowsMultipleSelection = allow;
    // Sends the present selection through the usual filter, so that {4, 1} shrinks to {1} when
    // multiple selection is turned off.
    setSelectedIndices(m_selection);
}

void ListBase::setSelectedIndices(const std::vector<int>& indices) {
    std::vector<int> selection;
    for (const int index : indices) {
        // The first of repeated indices keeps its place: {2, 5, 2} becomes {2, 5}, and
        // selectedIndex() is 5.
        if (index >= 0 && index < itemCount() && std::ranges::count(selection, index) == 0)
            selection.push_back(index);
    }
    if (!m_allowsMultipleSelection && selection.size() > 1)
        selection = {selection.back()};
    // Listeners run below and may let go of the last outside reference to the list.
    const auto keepAlive = sharedFrom(this);
    // The new selection is stored before any cell is told, so the CHANGE each cell sends back
    // finds agreement and goes no further.
    if (!assign(m_selection, std::move(selection), Invalid::SELECTED))
        return;

    // A cell may read meaning into being told what it already is, so only those that differ are told.
    for (const auto& [index, renderer] : Renderers(m_renderers)) {
        // The loop walks a copy of the map, because listeners may add or remove cells meanwhile.
        if (renderer->isSelected() != isSelected(index))
            renderer->setSelected(isSelected(index));
    }
    dispatchEvent(CHANGE);
}

void ListBase::setCollection(std::shared_ptr<ListCollectionBase> collection) {
    m_collection = std::move(collection);
    // The earlier collection must no longer invalidate or reset this list. The new one must not be
    // null.
    m_collectionListeners.cancel();
    m_collection->addEventListener(ListCollectionBase::ITEMS_APPENDED, m_collectionListeners.lifetime(),
                                   [this] { invalidate(Invalid::DATA); });
    m_collection->addEventListener(ListCollectionBase::RESET, m_collectionListeners.lifetime(),
                                   [this] { handleReset(); });
    handleReset();
}

void ListBase::discardRenderers() {
    // Old cells stay on show for a while, but their indices refer to earlier data, so they must
    // not alter the selection any more.
    m_rendererListeners.cancel();
    for (auto& [index, renderer] : std::exchange(m_renderers, {}))
        m_discarded.push_back(std::move(renderer));
    // Without places showContent() makes no cells until the next layout.
    m_places.clear();
    invalidate(Invalid::DATA);
}

QSizeF ListBase::layoutContent(QSizeF viewSize) {
    // Old cells go before itemSizes() makes new ones, since ensureRenderer() derives child
    // positions from m_renderers alone.
    for (const auto& renderer : std::exchange(m_discarded, {}))
        renderer->dispose();
    Arrangement arrangement = arrange(m_layout, itemSizes(), viewSize);
    m_places = std::move(arrangement.places);
    return arrangement.contentSize;
}

void ListBase::showContent(const QRectF& visibleArea) {
    // Items appended since the last layout have no place yet, hence the smaller of the two counts.
    for (int index = 0; index < std::min(itemCount(), static_cast<int>(m_places.size())); ++index) {
        const QRectF place = m_places[static_cast<std::size_t>(index)];
        // One more cell on either side has its picture ready by the time it scrolls in.
        const QMarginsF lead(place.width(), place.height(), place.width(), place.height());
        // A selected cell is kept however far away it is. For others, a cell 40 high at 430 counts
        // as spanning 390 to 510, so it exists while the view ends at 400.
        if (m_virtual && !isSelected(index) && !(place + lead).intersects(visibleArea)) {
            if (const auto unused = m_renderers.extract(index))
                unused.mapped()->dispose();
        } else if (const auto renderer = ensureRenderer(index)) {
            renderer->setPosition(place.topLeft());
            if (hidesItemsOutOfView())
                renderer->setVisible(place.intersects(visibleArea));
        }
    }
}

void ListBase::handleReset() {
    discardRenderers();
    resetScrollPosition();
    // Comes last, so that listeners to CHANGE find the old cells and scroll position already gone.
    clearSelection();
}

void ListBase::handleTouch(const TouchEvent& event) {
    const auto touch = event.touchOn(*this, TouchPhase::Ended);
    // A touch that has a claimant does not count as a tap.
    if (!touch || stage().touchClaimant(touch->id))
        return;
    const auto tapped = std::ranges::find_if(m_renderers, [&](const auto& entry) {
        const ItemRendererBase& renderer = *entry.second;
        return touch->isTouching(renderer) && renderer.touchRect().contains(touch->locationIn(renderer));
    });
    if (tapped != m_renderers.end())
        dispatchEvent(ITEM_TAPPED, tapped->first);
}

void ListBase::followRenderer(int index, bool selected) {
    if (selected == isSelected(index))
        return;
    std::vector<int> selection = m_selection;
    // The newest index goes last, which lets it win in single selection: with {2} selected, cell 5
    // gives {2, 5}, which is cut to {5}, and cell 2 is then told to deselect.
    if (selected)
        selection.push_back(index);
    else
        std::erase(selection, index);
    setSelectedIndices(selection);
}

bool ListBase::isSelected(int index) const {
    return std::ranges::count(m_selection, index) > 0;
}

// Returns the cell for an item, making it if needed; null once the list is disposed or when
// makeRenderer() gives none.
std::shared_ptr<ItemRendererBase> ListBase::ensureRenderer(int index) {
    if (auto existing = rendererAt(index))
        return existing;
    auto renderer = isDisposed() ? nullptr : makeRenderer(index);
    if (!renderer)
        return nullptr;

    renderer->setIndex(index);
    renderer->setOwner(sharedFrom(this));
    if (isSelected(index))
        renderer->setSelected(true);
    // The listener holds a plain pointer, as a shared one would have the cell keep itself alive.
    renderer->addEventListener(CHANGE, m_rendererListeners.lifetime(),
                               [this, index, sender = renderer.get()] { followRenderer(index, sender->isSelected()); });
    const auto entry = m_renderers.emplace(index, renderer).first;
    // Children follow the order of indices: between cells 3 and 7, a new cell 5 becomes child 1.
    content().addChildAt(renderer, static_cast<int>(std::distance(m_renderers.begin(), entry)));
    // Validated at once so that itemSizes() can read its size. RESIZE is followed only afterwards,
    // so this first sizing does not invalidate the layout.
    renderer->validate();
    renderer->addEventListener(RESIZE, m_rendererListeners.lifetime(), [this] { invalidate(Invalid::LAYOUT); });
    return renderer;
}

std::vector<QSizeF> ListBase::itemSizes() {
    const auto sizeOf = [this](int index) {
        const auto renderer = ensureRenderer(index);
        return renderer ? QSizeF(renderer->width(), renderer->height()) : QSizeF(0, 0);
    };
    std::vector<QSizeF> sizes;
    if (m_virtual && itemCount() > 0) {
        // One cell stands for all, so 1000 items need a single cell to be measured; one that
        // already exists is preferred to making item 0's.
        const QSizeF typical = sizeOf(m_renderers.empty() ? 0 : m_renderers.begin()->first);
        sizes.assign(static_cast<std::size_t>(itemCount()), typical);
    } else {
        for (int index = 0; index < itemCount(); ++index)
            sizes.push_back(sizeOf(index));
    }
    return sizes;
}

} // namespace gearwick
