/*
 * Builds the registration form around three rows, each a field with its error label, and two
 * checks. The loops over rows() add, wire, translate and search them, so a row's key serves as
 * field name, translation key and error key at once. User actions go out as events; the listener
 * reads the accessors and answers through setRegisterButtonEnabled() and setErrorText(). A change
 * of language invalidates the layout, which draw() works out anew in layoutForm().
 */
#include "view/components/auth/RegisterScreen.h"

#include "view/components/auth/FormControls.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/MultilingualCheck.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

namespace gearwick {

using namespace FormControls;

namespace {

constexpr Rgb ERROR_COLOR = 0xFF0000;
constexpr double ERROR_GAP = 5;
constexpr Rgb CHECK_COLOR = 0x6C7578;
constexpr double CHECK_LABEL_SHIFT = 5;
/// So much of the agreement check toggles it; the rest opens the agreement.
constexpr double TOGGLE_WIDTH = 50;
constexpr double AGREEMENT_BUTTON_RISE = 2;
constexpr double AGREEMENT_BUTTON_HEIGHT = 20;
constexpr int AGREEMENT_TRAILING_BLANKS = 6;
constexpr double REGISTER_BUTTON_GAP = 30;
constexpr double BOTTOM_MARGIN = 15;

std::shared_ptr<MultilingualCheck> makeCheck(const QString& name) {
    auto check = std::make_shared<MultilingualCheck>(TextFormat{Font::ARIAL, 10, CHECK_COLOR});
    check->setName(name);
    check->setDefaultIcon(ButtonFactory::imageByTexture("check"));
    check->setSelectedIcon(ButtonFactory::imageByTexture("checkSelected"));
    check->setDownIcon(ButtonFactory::imageByTexture("checkSelected"));
    check->setLabelOffset({CHECK_LABEL_SHIFT, 0});
    check->setLabelHtml(true);
    // Both checks start ticked, so agree() and shouldSubscribe() are true until the user clears
    // them.
    check->setSelected(true);
    return check;
}

} // namespace

// The parameter has been moved from by the time the field is made, so this->key reads the member
// instead. That works because key is declared before input in the struct.
RegisterScreen::Row::Row(QString key, EventType<> changed)
    : key(std::move(key)), changed(changed), input(field(this->key)),
      error(std::make_shared<MultilingualLabel>(TextFormat{Font::ARIAL, 8, ERROR_COLOR})) {}

RegisterScreen::RegisterScreen()
    : m_agreeCheck(makeCheck("agreeCheck")), m_newsletterCheck(makeCheck("newsletterCheck")),
      m_agreementButton(std::make_shared<Button>()), m_registerButton(submitButton("registerButton", "REGISTER")),
      m_spacer(std::make_shared<Quad>(1, 1)) {
    setTitle("REGISTER");
    m_password.input->setPassword(true);
    m_agreementButton->setName("agreementButton");
    m_spacer->setAlpha(0);
}

QString RegisterScreen::email() const {
    return m_email.input->text();
}

QString RegisterScreen::username() const {
    return m_username.input->text();
}

QString RegisterScreen::password() const {
    return m_password.input->text();
}

bool RegisterScreen::agree() const {
    return m_agreeCheck->isSelected();
}

bool RegisterScreen::shouldSubscribe() const {
    return m_newsletterCheck->isSelected();
}

void RegisterScreen::setRegisterButtonEnabled(bool value) {
    setAvailable(*m_registerButton, value);
}

void RegisterScreen::clearErrorLabels() {
    for (const Row* row : rows())
        row->error->setText({});
}

// Changes the one row that matches. Messages in the other rows stay until clearErrorLabels() is
// called.
void RegisterScreen::setErrorText(const QString& key, const QString& text) {
    for (const Row* row : rows()) {
        if (row->key == key)
            return row->error->setText(text);
    }
    AlertView::showBox("Unrecognized key: " + key);
}

void RegisterScreen::updateWithLanguage(const Language& language) {
    const auto text = [&](const QString& key) { return language.translate("signUp", key); };
    setTitle(text("register").toUpper());
    titleLabel()->updateWithLanguage(language);
    for (const Row* row : rows()) {
        // Qualified, because the one-argument setTitle() of the screen, used above, would hide it.
        FormControls::setTitle(*row->input, text(row->key), language);
        row->error->updateWithLanguage(language);
    }
    m_agreeCheck->setLabel(withAccent(language.translate("mob_signup", "readAndAgree"),
                                      language.translate("mob_signup", "userAgreement")) +
                           QString(AGREEMENT_TRAILING_BLANKS, ' '));
    m_agreeCheck->updateWithLanguage(language);
    m_newsletterCheck->setLabel(text("newsletter"));
    m_newsletterCheck->updateWithLanguage(language);
    // Takes the title set at the top of this method, capitals included, so it has to come after
    // that call.
    setLabel(*m_registerButton, title(), language);
    // The agreement button is cut to the width of the check, which changes with the translated
    // words.
    invalidate(Invalid::LAYOUT);
}

void RegisterScreen::initialize() {
    FormScreen::initialize();
    ScrollContainer& form = *scrollContainer();
    for (const Row* row : rows()) {
        form.addItem(row->input);
        form.addItem(row->error);
        // The array from rows() is temporary, but the captured pointer leads to a member of this
        // screen and stays good after the loop.
        row->input->addEventListener(CHANGE, lifetime(), [this, row] { dispatchEvent(row->changed); });
    }
    form.addItem(m_agreeCheck);
    // Added after the check so as to lie above it; in the other order the check would take the
    // taps meant for the agreement.
    form.addItem(m_agreementButton);
    form.addItem(m_newsletterCheck);
    form.addItem(m_registerButton);
    form.addItem(m_spacer);

    m_agreeCheck->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(AGREE_CHECK_CHANGED); });
    m_agreementButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispatchEvent(AGREEMENT_SELECTED); });
    moveOnEnter(*m_email.input, *m_username.input);
    moveOnEnter(*m_username.input, *m_password.input);
    onSubmit(*m_password.input, *m_registerButton, {lifetime(), [this] { dispatchEvent(REGISTER_SELECTED); }});
}

void RegisterScreen::draw() {
    FormScreen::draw();
    scrollContainer()->setSize(actualWidth(), actualHeight());
    layoutForm();
}

void RegisterScreen::layoutForm() {
    // The gap under a field holds its error label, so only the other gaps give way on a low screen.
    const double fixedHeight = underlineQuad()->bounds().bottom() +
                               static_cast<double>(rows().size()) * (m_email.input->height() + GAP) +
                               m_agreeCheck->height() + m_newsletterCheck->height() + m_registerButton->height();
    // The scaled gaps come to 85: above the first field, above the newsletter check, above the
    // button and below it. On a screen 480 high with a fixed height of 400 and the spacer of 1, 79
    // is left, and the scale is about 0.93.
    const double scale =
        gapScale(2 * GAP + REGISTER_BUTTON_GAP + BOTTOM_MARGIN, actualHeight() - fixedHeight - m_spacer->height());

    placeBelow(*m_email.input, *underlineQuad(), GAP * scale);
    placeBelow(*m_username.input, *m_email.input);
    placeBelow(*m_password.input, *m_username.input);
    for (const Row* row : rows()) {
        // The label starts 5 below its field, which leaves 15 of the unscaled gap for its text.
        placeBelow(*row->error, *row->input, ERROR_GAP);
        // Reads the x that placeBelow() has just set. A label may run past its field to the edge
        // of the screen: from an x of 60 on a width of 320 it gets 260.
        row->error->setMaxWidth(actualWidth() - row->error->x());
    }
    placeBelow(*m_agreeCheck, *m_password.input);
    m_agreementButton->setPosition(m_agreeCheck->x() + TOGGLE_WIDTH, m_agreeCheck->y() - AGREEMENT_BUTTON_RISE);
    // A check 190 wide leaves 140 for the button. One narrower than TOGGLE_WIDTH gives 0 rather
    // than a negative width.
    m_agreementButton->setSize(std::max(0.0, m_agreeCheck->width() - TOGGLE_WIDTH), AGREEMENT_BUTTON_HEIGHT);
    placeBelow(*m_newsletterCheck, *m_agreeCheck, GAP * scale);
    placeBelow(*m_registerButton, *m_newsletterCheck, REGISTER_BUTTON_GAP * scale);
    // The spacer has an alpha of 0 and serves the layout alone: as the lowest item it holds the
    // margin under the button.
    placeBelow(*m_spacer, *m_registerButton, BOTTOM_MARGIN * scale);
}

} // namespace gearwick
