/*
 * Shows a download's progress as a percentage over a caption, with a stop button at the bottom.
 * The children are made once in initialize(); after that draw() rewrites the percentage when the
 * data changes and places everything when the size does.
 */
#include "view/components/downloads/DownloadsProgressView.h"

#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double PERCENT_SIZE = 20;
constexpr double PERCENT_HEIGHT = 25;
/// How far the percentage stands above the middle.
constexpr double PERCENT_RISE = 20;
constexpr double CAPTION_SIZE = 8;
constexpr double CAPTION_HEIGHT = 20;
constexpr double CAPTION_GAP = 10;
constexpr double STOP_WIDTH = 200;
constexpr double STOP_MARGIN = 15;

} // namespace

void DownloadsProgressView::initialize() {
    m_percentLabel =
        addNew<Label>(QString(), TextFormat{Font::ARIAL, PERCENT_SIZE, Color::WHITE, HorizontalAlign::Center, true});

    m_captionLabel =
        addNew<MultilingualLabel>(TextFormat{Font::ARIAL, CAPTION_SIZE, Color::WHITE, HorizontalAlign::Center});
    // The texts are translated only here, so the language must be set before the view is
    // initialised.
    m_captionLabel->updateWithLanguage(language);
    m_captionLabel->setText(language.translate("mob_downloads", "downloading"));

    m_stopButton =
        ButtonFactory::defaultButton(language.translate("mob_downloads", "stopDownload"), Color::SECONDARY_BUTTON);
    m_stopButton->setName("stopButton");
    m_stopButton->updateWithLanguage(language);
    m_stopButton->setWidth(STOP_WIDTH);
    // Stopping only sends the event; the view stays as it is until its owner acts.
    m_stopButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispatchEvent(CANCEL_SELECTED); });
    addChild(m_stopButton);
}

void DownloadsProgressView::draw() {
    // The progress is a share of 1, shown with two decimals: 0.1234 gives 12.34%.
    if (isInvalid(Invalid::DATA))
        m_percentLabel->setText(QString::number(m_progress * 100, 'f', 2) + '%');
    if (isInvalid(Invalid::SIZE))
        layoutContent();
}

void DownloadsProgressView::layoutContent() {
    m_percentLabel->setSize(actualWidth(), PERCENT_HEIGHT);
    // In a height of 320, (320 - 25) / 2 is 147.5, cut to 147, and the rise makes it 127. The
    // caption, placed from this label's lower edge, then starts at 162.
    m_percentLabel->setY(truncateToInt((actualHeight() - PERCENT_HEIGHT) / 2) - PERCENT_RISE);
    m_captionLabel->setSize(actualWidth(), CAPTION_HEIGHT);
    m_captionLabel->setY(m_percentLabel->bounds().bottom() + CAPTION_GAP);
    m_stopButton->setPosition(truncateToInt((actualWidth() - STOP_WIDTH) / 2),
                              actualHeight() - STOP_MARGIN - m_stopButton->height());
}

} // namespace gearwick
