/*
 * Shows a scrolling picture and text with two buttons beneath, one of which opens the entry's web
 * page. initialize() builds the fixed parts, updateWithLanguage() fills in texts, button colour
 * and picture, and draw() places everything. The picture arrives later than the rest, so its
 * loader asks for another layout once the texture is there. Both buttons end in
 * CLOSE_BUTTON_SELECTED; the pop-up does not remove itself here.
 */
#include "view/components/morecars/MoreCarsPopUp.h"

#include "model/cars/Car.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr auto TEXTS = "mob_morecars";
constexpr auto FALLBACK_TEXT = "We are constantly adding new cars, parts and tunings option. \n"
                               "Your feedback is very important for us to stay \n"
                               "On the right track! \n"
                               "\n"
                               "Please give us your feedback!";

/// What the pop-up lacks of the stage's size.
constexpr QSizeF RESERVE{150, 120};
constexpr QSizeF NARROW_RESERVE{50, 50};
constexpr int NARROW_STAGE_WIDTH = 480;

constexpr QMarginsF CONTENT_MARGINS{5, 5, 5, 10};
constexpr double SIDE_PADDING = 23;
constexpr double TOP_PADDING = 16;
constexpr double PICTURE_SCALE = 0.5;
constexpr double TEXT_SIZE = 9;
constexpr Rgb TEXT_COLOR = 0x8F8F8F;

constexpr QSizeF BUTTON_SIZE{130, 28};
constexpr double BUTTON_TOP_GAP = 15;
constexpr double BUTTON_GAP = 10;
constexpr double BUTTON_TEXT_SIZE = 11;
constexpr Rgb THANKS_COLOR = 0xFF0000;
constexpr Rgb FIRST_COMMENT_COLOR = 0x49CC46;

// A result of "TEXT" is the key itself in capitals, which is taken to mean that there is no
// translation; the built-in text then stands in.
QString bodyText(const Language& language) {
    const QString text = language.translate(TEXTS, "text").toUpper();
    return text == "TEXT" ? QString(FALLBACK_TEXT).toUpper() : text;
}

/// The translation gives it as "#RRGGBB".
Rgb commentColor(const Language& language) {
    constexpr int HEXADECIMAL = 16;
    const QString text = language.translate("mob_settings", "morecarbuttoncolor");
    return static_cast<Rgb>(parseLeadingInt(text.mid(1), HEXADECIMAL).value_or(0)) & Color::WHITE;
}

} // namespace

// The limit is inclusive: a stage of 480 by 320 gives a pop-up of 430 by 270, while one of 568 by
// 320 gives 418 by 200.
MoreCarsPopUp::MoreCarsPopUp() {
    const QSizeF reserve = stage().stageWidth() <= NARROW_STAGE_WIDTH ? NARROW_RESERVE : RESERVE;
    setSize(stage().stageWidth() - reserve.width(), stage().stageHeight() - reserve.height());
}

// The parts do not exist before initialize(), and the language is not kept, so a call made too
// early has no effect and must be repeated afterwards.
void MoreCarsPopUp::updateWithLanguage(const Language& language) {
    if (!isInitialized())
        return;
    // The button and the picture are replaced before the loop below, because it collects raw
    // pointers to the current parts and must reach the new button.
    replaceCommentButton(commentColor(language));
    replacePicture(language.translate("feedback", "image"));
    for (Multilingual* part : std::initializer_list<Multilingual*>{titleLabel().get(), m_text.get(),
                                                                   m_commentButton.get(), m_thanksButton.get()})
        part->updateWithLanguage(language);

    setTitle(language.translate(TEXTS, "more cars?").toUpper());
    m_text->setText(bodyText(language));
    m_commentButton->setLabel(language.translate(TEXTS, "leave a comment").toUpper());
    m_thanksButton->setLabel(language.translate(TEXTS, "thanks, not now").toUpper());
    invalidate();
}

void MoreCarsPopUp::initialize() {
    PopUp::initialize();
    m_container = addNew<ScrollContainer>();
    m_container->setHorizontalScrollPolicy(ScrollPolicy::Off);
    m_container->setPadding({SIDE_PADDING, 0, SIDE_PADDING, 0});
    m_text = m_container->addNewItem<MultilingualLabel>(TextFormat{Font::ARIAL, TEXT_SIZE, TEXT_COLOR});
    m_text->setWordWrap(true);
    m_text->setPadding({0, TOP_PADDING, 0, 0});

    // Gives the pop-up a button from the start, as draw() uses m_commentButton unchecked; the
    // first language update swaps it for one in the translated colour.
    replaceCommentButton(FIRST_COMMENT_COLOR);
    m_thanksButton = addButton("thanksButton", THANKS_COLOR, [this] { dispatchEvent(CLOSE_BUTTON_SELECTED); });
}

// The buttons are placed from the right edge of the content area: if that is at 400, the "thanks"
// button starts at 270 and the comment button at 130.
void MoreCarsPopUp::draw() {
    PopUp::draw();
    const QRectF area = contentBackgroundImage()->bounds() - CONTENT_MARGINS;
    m_container->setPosition(area.topLeft());
    m_container->setSize(area.width(), area.height());
    layoutContent(area.width() - 2 * SIDE_PADDING);

    m_thanksButton->setPosition(area.right() - BUTTON_SIZE.width(), area.bottom() + BUTTON_TOP_GAP);
    m_commentButton->setPosition(m_thanksButton->x() - BUTTON_GAP - BUTTON_SIZE.width(), m_thanksButton->y());
}

std::shared_ptr<MultilingualButton> MoreCarsPopUp::addButton(const QString& name, Rgb color,
                                                             std::function<void()> onTap) {
    auto button = ButtonFactory::defaultButton({}, color);
    TextFormat format = button->textFormat();
    format.size = BUTTON_TEXT_SIZE;
    button->setTextFormat(format);
    button->setName(name);
    button->setSize(BUTTON_SIZE.width(), BUTTON_SIZE.height());
    button->addEventListener(Button::TRIGGERED, lifetime(), std::move(onTap));
    addChild(button);
    return button;
}

// The colour is fixed when a button is made, so a new colour means a new button, which has neither
// label nor language until updateWithLanguage() sets them.
void MoreCarsPopUp::replaceCommentButton(Rgb color) {
    if (m_commentButton)
        m_commentButton->dispose();
    m_commentButton = addButton("commentButton", color, [this] { leaveComment(); });
}

// The old picture is taken out through the container that holds it. The new one stays invisible
// until layoutContent() finds its texture.
void MoreCarsPopUp::replacePicture(const QString& url) {
    if (m_picture)
        m_container->disposeItem(*m_picture);
    m_picture = m_container->addNewItem<ImageLoaderWithStates>();
    m_picture->setVisible(false);
    m_picture->bitmapScale = PICTURE_SCALE;
    // Without this request the text would stay where it was laid out before the picture arrived.
    m_picture->textureCommitedHandler = {lifetime(), [this] { invalidate(Invalid::LAYOUT); }};
    m_picture->setSource(url);
}

// m_picture is null until the first language update. With a picture 100 high, the text starts at
// 116, and its own top padding adds another 16; without one it starts at 0 and the padding alone
// keeps it off the top.
void MoreCarsPopUp::layoutContent(double width) {
    const bool hasPicture = m_picture && m_picture->texture();
    if (hasPicture) {
        m_picture->setY(TOP_PADDING);
        m_picture->setWidth(width);
        m_picture->setVisible(true);
    }
    m_text->setY(hasPicture ? TOP_PADDING + m_picture->height() : 0);
    m_text->setWidth(width);
    m_container->invalidate(Invalid::LAYOUT);
}

// Without an entry or a URL the browser is not opened, but the pop-up still asks to be closed.
void MoreCarsPopUp::leaveComment() {
    if (car && !car->moreCarsURL.isEmpty())
        runtime().openInBrowser(car->moreCarsURL);
    dispatchEvent(CLOSE_BUTTON_SELECTED);
}

} // namespace gearwick
