/*
 * Draws the frame around a pop-up's content and reports the wish to close it. initialize() builds
 * the parts, and layoutFrame() places them whenever the size changes. The close button and the
 * back key both end in requestClose(), which only sends an event: closing is left to whoever
 * listens, and beginClosing() shuts out further requests meanwhile.
 */
#include "view/components/core/PopUp.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/PerRun.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double TAB_WIDTH = 140;
constexpr double TAB_LEFT_CAP = 21;
constexpr double TAB_MIDDLE = 3;
constexpr double TAB_OVERLAP = 4;
constexpr QSizeF TITLE_SIZE{120, 13};
constexpr double TITLE_TOP = 4;
/// The close icon lies in a square of this side in the corner; the button reaches beyond the pop-up by the margin.
constexpr double CLOSE_SQUARE = 35;
constexpr double CLOSE_MARGIN = 25;
constexpr QRectF CONTENT_SKIN_CENTER{13, 13, 10, 6};
constexpr QMarginsF CONTENT_MARGINS{25, 25, 25, 55};
constexpr double STATUS_SIZE = 12;
constexpr double STATUS_HEIGHT = 20;

PerRun<int> popUpCount{0};

} // namespace

// Numbers count up from 0 within a run, so the first name is PopUp_0 and later ones differ.
PopUp::PopUp() : m_id((*popUpCount)++) {}

QString PopUp::popUpName() const {
    return QString("PopUp_%1").arg(m_id);
}

void PopUp::beginClosing() {
    m_closing = true;
    // requestClose() checks touchable(), so this silences the back key as well as taps.
    setTouchable(false);
    stage().keyboard().clearFocus();
}

void PopUp::initialize() {
    Control::initialize();
    m_backgroundImage = ButtonFactory::panelSkin();
    addChild(m_backgroundImage);
    m_titleBackgroundImage =
        addNew<Scale3Image>(assetManager().getTexture("popUpTitleBackground"), TAB_LEFT_CAP, TAB_MIDDLE);
    m_titleBackgroundImage->setWidth(TAB_WIDTH);
    m_titleLabel = addNew<MultilingualLabel>(TextFormat{Font::ARIAL, 8, Color::TAB_TITLE, HorizontalAlign::Center});
    m_titleLabel->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
    addCloseButton();
    m_contentBackgroundImage =
        addNew<Scale9Image>(assetManager().getTexture("popUpContentBackground"), CONTENT_SKIN_CENTER);
    stage().keyboard().addKeyHandler({lifetime(), [this](const KeyEvent& event) { return handleKey(event.key); }});
}

void PopUp::draw() {
    Control::draw();
    if (isInvalid(Invalid::SIZE))
        layoutFrame();
    if (!m_title.isEmpty())
        m_titleLabel->setText(m_title);
}

std::shared_ptr<MultilingualLabel> PopUp::addStatusLabel() {
    auto label = addNew<MultilingualLabel>(TextFormat{Font::ARIAL, STATUS_SIZE, Color::WHITE, HorizontalAlign::Center});
    label->setSize(actualWidth(), STATUS_HEIGHT);
    // Placed by the size at the time of the call, which must therefore be known: at a height of
    // 150, y is 65.
    label->setY(truncateToInt((actualHeight() - STATUS_HEIGHT) / 2));
    return label;
}

void PopUp::passLanguageToChildren(const Language& language) {
    for (const auto& child : children()) {
        // Reaches direct children only; one that holds further multilingual controls has to pass
        // the language on itself.
        if (auto* multilingual = dynamic_cast<Multilingual*>(child.get()))
            multilingual->updateWithLanguage(language);
    }
}

void PopUp::addCloseButton() {
    const auto icon = ButtonFactory::imageByTexture("closeButton");
    m_closeButton = addNew<Button>();
    m_closeButton->setName("closeButton");
    m_closeButton->setSize(CLOSE_SQUARE + CLOSE_MARGIN, CLOSE_SQUARE + CLOSE_MARGIN);
    m_closeButton->setDefaultIcon(icon);
    // The position is within the button, whose top lies CLOSE_MARGIN above the pop-up. A 15 by 15
    // icon goes to (10, 35), which centres it in the corner square.
    m_closeButton->setIconPosition(QPointF(truncateToInt((CLOSE_SQUARE - icon->width()) / 2),
                                           truncateToInt(CLOSE_MARGIN + (CLOSE_SQUARE - icon->height()) / 2)));
    m_closeButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { requestClose(); });
}

void PopUp::requestClose() {
    // The back key does not go through the button, so a hidden or disabled button has to be
    // checked for here.
    if (touchable() && m_closeButton->visible() && m_closeButton->touchable())
        dispatchEvent(CLOSE_BUTTON_SELECTED);
}

/// The key must not reach the screen below: it would leave, and the pop-up would stay without it.
bool PopUp::handleKey(int key) {
    if (key != Qt::Key_Back || !isOnStage() || !visible())
        return false;
    requestClose();
    return true;
}

void PopUp::layoutFrame() {
    const auto centredX = [this](double width) { return truncateToInt((actualWidth() - width) / 2); };
    // The tab stands on the top edge and overlaps it by 4: a skin 20 high gets y = -16.
    m_titleBackgroundImage->setPosition(centredX(TAB_WIDTH), TAB_OVERLAP - m_titleBackgroundImage->height());
    m_titleLabel->setPosition(centredX(TITLE_SIZE.width()), m_titleBackgroundImage->y() + TITLE_TOP);
    m_backgroundImage->setSize(actualWidth(), actualHeight());

    // A pop-up of 200 by 150 leaves a content area of 150 by 70 at (25, 25).
    const QRectF content = localBounds() - CONTENT_MARGINS;
    m_contentBackgroundImage->setPosition(content.topLeft());
    m_contentBackgroundImage->setSize(content.width(), content.height());

    m_closeButton->setPosition(actualWidth() - CLOSE_SQUARE, -CLOSE_MARGIN);
    // Adding the button again lifts it above the content background and children added since,
    // which could otherwise cover it.
    addChild(m_closeButton);
}

} // namespace gearwick
