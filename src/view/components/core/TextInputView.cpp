/*
 * Lays a title label over a text input and passes the input's events on: CHANGE is sent again as
 * its own, and ENTER calls fun_enterPress. The setters only store a value and invalidate the data;
 * draw() hands the values to the two children.
 */
#include "view/components/core/TextInputView.h"

#include "model/core/Device.h"
#include "platform/display/Scale9Image.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr QSizeF DEFAULT_SIZE{26, 40};
constexpr QRectF SKIN_CENTER{5, 5, 5, 5};
constexpr double INNER_MARGIN = 3;
constexpr double TITLE_HEIGHT = 10;
constexpr double INPUT_Y = 15;
constexpr double INPUT_HEIGHT = 26;
constexpr Rgb TITLE_COLOR = 0x515D63;

} // namespace

TextInputView::TextInputView()
    : m_textInput(addNew<TextInput>()),
      m_titleLabel(addNew<MultilingualLabel>(TextFormat{Font::OPEN_SANS_SEMI_BOLD, 8, TITLE_COLOR})) {
    m_textInput->setPadding(QMarginsF() + INNER_MARGIN);
    m_textInput->setBackgroundSkin(std::make_shared<Scale9Image>(assetManager().getTexture("textField"), SKIN_CENTER));
    m_textInput->setFormat({Font::ARIAL, Device::isIos() ? 15.0 : 14.0, Color::WHITE});
    m_textInput->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(CHANGE); });
    m_textInput->addEventListener(TextInput::ENTER, lifetime(), [this] { fun_enterPress(); });
    m_titleLabel->setTouchable(false);
    m_titleLabel->setPadding({TITLE_OUTSET, 0, 0, 0});
    setMeasuredSize(DEFAULT_SIZE.width(), DEFAULT_SIZE.height());
}

void TextInputView::setTitle(const QString& title) {
    assign(m_title, title, Invalid::DATA);
}

void TextInputView::setPassword(bool password) {
    assign(m_password, password, Invalid::DATA);
}

void TextInputView::setText(const QString& text) {
    // Being optional, it tells an empty text, which clears the input, from no text to set. Of
    // several texts set before one drawing, the last wins.
    m_pendingText = text;
    invalidate(Invalid::DATA);
}

void TextInputView::updateWithLanguage(const Language& language) {
    m_titleLabel->updateWithLanguage(language);
}

void TextInputView::draw() {
    if (isInvalid(Invalid::SIZE)) {
        // The label's left padding of 3 cancels this -3, so the words start at x 0, flush with the
        // input.
        m_titleLabel->setX(-TITLE_OUTSET);
        m_titleLabel->setSize(actualWidth(), TITLE_HEIGHT);
        m_textInput->setY(INPUT_Y);
        m_textInput->setSize(actualWidth(), INPUT_HEIGHT);
    }
    if (isInvalid(Invalid::DATA)) {
        m_titleLabel->setText(m_title);
        m_textInput->setDisplayAsPassword(m_password);
        // Taken out as it is applied, so that a later drawing for a new title or masking does not
        // overwrite what the user has typed since.
        if (auto text = std::exchange(m_pendingText, std::nullopt))
            m_textInput->setText(*text);
    }
}

} // namespace gearwick
