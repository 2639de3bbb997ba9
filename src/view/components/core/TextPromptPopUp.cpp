/*
 * Stacks a text input and a confirming button inside a fixed-size pop-up, and sends the event
 * given to the constructor when either the return key or the button confirms. Both parts exist
 * from construction, so a subclass can set them up early, but they become children only in
 * initialize().
 */
#include "view/components/core/TextPromptPopUp.h"

#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

namespace gearwick {

namespace {

constexpr QSizeF POP_UP_SIZE{200, 120};
constexpr QMarginsF MARGINS{10, 20, 10, 11};

} // namespace

TextPromptPopUp::TextPromptPopUp(EventType<> confirmed, const QString& buttonTitle)
    : m_confirmed(confirmed), m_input(std::make_shared<TextInputView>()),
      m_confirmButton(ButtonFactory::defaultButton(buttonTitle, Color::ACCENT)) {
    setSize(POP_UP_SIZE.width(), POP_UP_SIZE.height());
    m_input->setName("promptInput");
    m_input->fun_enterPress = {lifetime(), [this] {
                                   m_input->textInput().clearFocus();
                                   confirm();
                               }};
    m_confirmButton->setName("confirmButton");
    m_confirmButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { confirm(); });
}

void TextPromptPopUp::updateWithLanguage(const Language& language) {
    // The title label is null until initialize(), while the input and the button can take the
    // language before that.
    if (titleLabel())
        titleLabel()->updateWithLanguage(language);
    m_input->updateWithLanguage(language);
    m_confirmButton->updateWithLanguage(language);
}

void TextPromptPopUp::initialize() {
    PopUp::initialize();
    contentBackgroundImage()->setVisible(false);
    addChild(m_input);
    addChild(m_confirmButton);
}

void TextPromptPopUp::draw() {
    PopUp::draw();
    // At 200 by 120 the margins leave the box from (10, 20) to (190, 109): both parts are 180
    // wide, and the button's lower edge is at 109.
    const QRectF content = localBounds() - MARGINS;
    m_input->setPosition(content.topLeft());
    m_input->setWidth(content.width());
    m_confirmButton->setPosition(content.left(), content.bottom() - m_confirmButton->height());
    m_confirmButton->setWidth(content.width());
}

void TextPromptPopUp::confirm() {
    // The return key does not pass through the button, so its touchability is checked here too.
    if (m_confirmButton->touchable() && !isClosing())
        dispatchEvent(m_confirmed);
}

} // namespace gearwick
