/*
 * Switches a pop-up between a status line, a progress view and a scrollable list of rows with its
 * buttons. Each state goes through showOnly(), which hides the parts of the other states and
 * disposes of the progress view. The rows are made on the first entry into the selection state,
 * from the slots and the language set by then. The buttons only send events, and whoever listens
 * does the work and chooses the next state.
 */
#include "view/components/downloads/DownloadsPopUp.h"

#include "model/parts/PartSlot.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"
#include "view/components/downloads/DownloadsDefCarSlotView.h"
#include "view/components/downloads/DownloadsPartSlotView.h"
#include "view/components/downloads/DownloadsProgressView.h"
#include "view/components/downloads/DownloadsRowLayout.h"

namespace gearwick {

namespace {

constexpr auto TEXTS = "mob_downloads";

/// How much of the stage's width and height the pop-up leaves free.
constexpr double FREE_SPACE = 100;
constexpr double LEAST_FREE_SPACE = 40;
constexpr QMarginsF ROW_PADDING{10, 0, 10, 0};
constexpr Rgb SEPARATOR_COLOR = 0xDADBDB;

constexpr double GAP_BELOW_PANEL = 15;
constexpr double BUTTON_GAP = 5;
constexpr Rgb CLEAN_CACHE_COLOR = 0xED1C24;

constexpr double TOTAL_SIZE = 9;
constexpr double TOTAL_OUTDENT = 3;
constexpr double TOTAL_WIDTH = 50;
constexpr double TOTAL_VALUE_WIDTH = 100;

} // namespace

DownloadsPopUp::DownloadsPopUp() {
    // A stage 480 wide would leave 380, more than 300, so 100 stays free. One 400 wide would leave
    // just 300, so only 40 stays free and the pop-up is 360 wide. The width decides for the height
    // as well.
    const double free = stage().stageWidth() - FREE_SPACE > MIN_WIDTH ? FREE_SPACE : LEAST_FREE_SPACE;
    setSize(stage().stageWidth() - free, stage().stageHeight() - free);
}

// The choice is kept because the row may not exist yet; makeRows() applies it then.
void DownloadsPopUp::setSaveDefCar(bool keep) {
    m_saveDefCar = keep;
    if (m_defCarRow)
        m_defCarRow->checked(keep);
}

void DownloadsPopUp::setDownloadButtonEnabled(bool enabled) {
    setAvailable(*m_downloadButton, enabled);
}

void DownloadsPopUp::setDeleteButtonEnabled(bool enabled) {
    setAvailable(*m_deleteButton, enabled);
}

void DownloadsPopUp::enterDownloadingState(const std::shared_ptr<DownloadsProgressView>& view) {
    // Must come before the new view is stored, as showOnly() disposes of the view that
    // m_progressView holds.
    showOnly(nullptr);
    m_progressView = view;
    view->setSize(actualWidth(), actualHeight());
    addChild(view);
}

// After the first call m_rows is never empty, since the default car's row is added even without
// slots. Slots put into partSlotsForDownload later therefore get no row.
void DownloadsPopUp::enterSelectionState() {
    showOnly(m_rowContainer.get());
    if (m_rows.empty())
        makeRows();
    else
        refreshPartSlotViews();
}

void DownloadsPopUp::refreshPartSlotViews() {
    for (const auto& row : m_rows)
        row->refresh();
}

void DownloadsPopUp::updateWithLanguage(const Language& language) {
    // Kept for the texts made later: the rows and the status line.
    m_language = language;
    passLanguageToChildren(language);
    setTitle(language.translate(TEXTS, "customDownload").toUpper());
    m_downloadButton->setLabel(language.translate(TEXTS, "download").toUpper());
    m_deleteButton->setLabel(language.translate(TEXTS, "delete").toUpper());
    m_totalLabel->setText(language.translate(TEXTS, "total"));
}

void DownloadsPopUp::initialize() {
    PopUp::initialize();
    m_rowContainer = addNew<ScrollContainer>();
    m_rowContainer->setPadding(ROW_PADDING);
    m_rowContainer->setVerticalScrollPolicy(ScrollPolicy::Off);

    // The empty labels here and below are filled by updateWithLanguage().
    m_deleteButton = ButtonFactory::defaultButton({}, Color::SECONDARY_BUTTON);
    addButton(m_deleteButton, "deleteButton", DELETE_SELECTED);
    m_downloadButton = ButtonFactory::defaultButton({}, Color::ACCENT);
    addButton(m_downloadButton, "downloadButton", DOWNLOAD_SELECTED);
    m_cleanCacheButton = ButtonFactory::cleanCacheButton("   CLEAN CACHE", CLEAN_CACHE_COLOR);
    addButton(m_cleanCacheButton, "cleanCacheButton", CLEAN_CACHE_SELECTED);

    for (auto* label : {&m_totalLabel, &m_totalValueLabel}) {
        *label = addNew<MultilingualLabel>(TextFormat{Font::ARIAL, TOTAL_SIZE, Color::WHITE});
        (*label)->setVisible(false);
    }
    m_statusLabel = addStatusLabel();
    // Needs the container and the status label to exist: showOnly() compares against both, and
    // null has to match neither.
    showOnly(nullptr);
}

void DownloadsPopUp::draw() {
    // The base goes first, because layoutContent() measures from the content panel.
    PopUp::draw();
    if (isInvalid(Invalid::SIZE))
        layoutContent();
}

void DownloadsPopUp::addButton(const std::shared_ptr<MultilingualButton>& button, const QString& name,
                               EventType<> event) {
    button->setName(name);
    button->addEventListener(Button::TRIGGERED, lifetime(), [this, event] {
        // A second finger can still let go of a button after the first has closed the pop-up.
        if (!isClosing())
            dispatchEvent(event);
    });
    addChild(button);
}

void DownloadsPopUp::layoutContent() {
    const QRectF panel = contentBackgroundImage()->bounds();
    m_rowContainer->setPosition(panel.topLeft());
    m_rowContainer->setSize(panel.width(), panel.height());

    const double top = panel.bottom() + GAP_BELOW_PANEL;
    double right = panel.right();
    // Placed from right to left, each 5 from the one before and centred on the download button's
    // height. If that is 30 high and another is 20, the other starts 5 lower.
    for (const auto& button : {m_cleanCacheButton, m_downloadButton, m_deleteButton}) {
        button->setPosition(right - button->width(), top + (m_downloadButton->height() - button->height()) / 2);
        right = button->x() - BUTTON_GAP;
    }

    m_totalLabel->setPosition(panel.left() - TOTAL_OUTDENT, top);
    m_totalLabel->setWidth(TOTAL_WIDTH);
    // Starts where the total label ends, so that label's width has to be set first.
    m_totalValueLabel->setPosition(m_totalLabel->bounds().right(), top);
    m_totalValueLabel->setWidth(TOTAL_VALUE_WIDTH);
}

void DownloadsPopUp::makeRows() {
    m_defCarRow = m_rowContainer->addNewItem<DownloadsDefCarSlotView>();
    m_defCarRow->checked(m_saveDefCar);
    m_rows.push_back(m_defCarRow);

    for (const auto& slot : partSlotsForDownload) {
        if (slot->isPrimal() || slot->possibleParts.empty())
            continue;
        const auto row = m_rowContainer->addNewItem<DownloadsPartSlotView>();
        // The language comes before the slot, because setPartSlot() refreshes the row at once and
        // that translates its title.
        row->updateWithLanguage(m_language);
        row->setPartSlot(slot);
        m_rows.push_back(row);
    }
    placeRows();
}

void DownloadsPopUp::placeRows() {
    // The container gets its height in draw(), so a pending layout has to be done before the
    // height is read below.
    validate();
    const DownloadsRowLayout layout(static_cast<int>(m_rows.size()), m_rowContainer->height());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // The layout is matched to the rows by index, so m_rows must keep the order in which the
        // rows are to appear.
        const DownloadsRowLayout::Row& place = layout.rows[i];
        m_rows[i]->setPosition(place.x, place.y);
        m_rows[i]->setHeight(place.height);
        m_rows[i]->bias = place.bias;
    }
    for (const QRectF& line : layout.separators)
        m_rowContainer->addNewItem<Quad>(line.width(), line.height(), SEPARATOR_COLOR)->setPosition(line.topLeft());
}

void DownloadsPopUp::enterStatusState(const QString& textKey) {
    m_statusLabel->setText(m_language.translate(TEXTS, textKey).toUpper());
    showOnly(m_statusLabel.get());
}

/// `part` is the status label, the rows with all that goes with them, or null.
void DownloadsPopUp::showOnly(const DisplayObject* part) {
    // The close button belongs to the selection, so it is hidden during a download, a deletion or
    // any other work.
    const Children selection{contentBackgroundImage(), m_rowContainer,     m_downloadButton,
                             m_deleteButton,           m_cleanCacheButton, closeButton()};
    for (const auto& object : selection)
        object->setVisible(part == m_rowContainer.get());
    m_statusLabel->setVisible(part == m_statusLabel.get());
    // The member is emptied before the view is disposed, so no later change of state disposes of
    // it again.
    if (const auto view = std::exchange(m_progressView, nullptr))
        view->dispose();
}

} // namespace gearwick
