/*
 * Builds the sign-in form, reports its taps and edits as events, and fits its gaps to the height
 * of the screen. The constructor makes the controls, initialize() puts them into the scroll
 * container and wires them, and updateWithLanguage() supplies their text. Each draw() sizes the
 * background and the container and then runs layoutForm(), which ends with the social row. The
 * listeners read username() and password() and switch the login button; the static picture
 * functions use none of this state.
 */
#include "view/components/auth/LoginScreen.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "view/components/auth/FormControls.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/EmbeddedPictures.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

#include <cmath>

namespace gearwick {

using namespace FormControls;

namespace {

constexpr int LOGO_WIDTH = 157;
constexpr Rgb LINK_COLOR = 0x6A7275;
constexpr double RESET_LINK_HEIGHT = 35;
constexpr double REGISTER_LINK_HEIGHT = 30;
constexpr double SOCIAL_SPACING = 10;

constexpr double LOGIN_BUTTON_GAP = 10;
constexpr double REGISTER_LINK_GAP = 5;
constexpr double SOCIAL_ROW_GAP = 2;
// Comes to 77. The three GAPs lie above the logo and above each of the two fields. A gap that
// layoutForm() scales has to be counted here, or the scale is worked out from the wrong total.
constexpr double ALL_GAPS = 3 * GAP + LOGIN_BUTTON_GAP + REGISTER_LINK_GAP + SOCIAL_ROW_GAP;
constexpr double BOTTOM_MARGIN = 7;

/// The picture is made for the largest content scale, and the GPU would shrink it with ragged edges.
std::shared_ptr<Image> makeLogo() {
    const double scale = assetManager().scaleFactor();
    // The width is in pixels and is cut to a whole number: 314 at a scale of 2, and 235 at 1.5.
    const QImage picture =
        LoginScreen::LOGO_CLASS_3().scaledToWidth(static_cast<int>(LOGO_WIDTH * scale), Qt::SmoothTransformation);
    return std::make_shared<Image>(Texture::fromImage(picture, scale));
}

std::shared_ptr<MultilingualButton> makeLink(const QString& name, double fontSize, HorizontalAlign align,
                                             double height) {
    auto link = std::make_shared<MultilingualButton>(TextFormat{Font::ARIAL, fontSize, LINK_COLOR, align});
    link->setName(name);
    // The height is fixed whatever the text, and layoutForm() counts on the same constants when it
    // adds up the controls.
    link->setSize(WIDTH, height);
    return link;
}

} // namespace

QImage LoginScreen::SPLASH_LOGO_CLASS() {
    return EmbeddedPictures::named("splash_logo");
}

QImage LoginScreen::LOGO_CLASS_3() {
    return EmbeddedPictures::named("logo3");
}

QImage LoginScreen::LOGO_CLASS_4() {
    return EmbeddedPictures::named("logo4");
}

QImage LoginScreen::WATERMARK_FOR_SNAPSHOTS() {
    return EmbeddedPictures::named("watermark_for_snapshots");
}

// The background is added before the scroll container and so lies behind it. The order of the
// members in the class decides this, not the order of this list.
LoginScreen::LoginScreen()
    : m_background(addNew<Quad>(0, 0, Color::FORM_BACKGROUND)), m_scrollContainer(addNew<ScrollContainer>()),
      m_logo(makeLogo()), m_userInputView(field("username")), m_passwordInputView(field("password")),
      m_resetLink(makeLink("resetLink", 9, HorizontalAlign::Right, RESET_LINK_HEIGHT)),
      m_loginButton(submitButton("loginButton")),
      m_registerLink(makeLink("registerLink", 10, HorizontalAlign::Center, REGISTER_LINK_HEIGHT)),
      m_socialButtons{ButtonFactory::circleButton("faceBookButton"), ButtonFactory::circleButton("vkButton"),
                      ButtonFactory::circleButton("twButton")} {
    m_passwordInputView->setPassword(true);
    // Needed for the HTML that withAccent() puts into this label.
    m_registerLink->setLabelHtml(true);
}

QString LoginScreen::username() const {
    return m_userInputView->text();
}

QString LoginScreen::password() const {
    return m_passwordInputView->text();
}

void LoginScreen::setLoginButtonEnabled(bool value) {
    setAvailable(*m_loginButton, value);
}

void LoginScreen::updateWithLanguage(const Language& language) {
    const auto text = [&](const QString& key) { return language.translate("mob_signup", key); };
    setTitle(*m_userInputView, text("username"), language);
    setTitle(*m_passwordInputView, text("password"), language);
    setLabel(*m_resetLink, text("forgotPassword"), language);
    setLabel(*m_loginButton, text("login"), language);
    setLabel(*m_registerLink, withAccent(text("or"), text("createAccount")), language);
}

void LoginScreen::initialize() {
    StackedScreen::initialize();
    m_scrollContainer->addItem(m_logo);
    m_scrollContainer->addItem(m_userInputView);
    m_scrollContainer->addItem(m_passwordInputView);
    // Added without addButton(), because onSubmit() below listens for its taps; with both, one tap
    // would dispatch LOGIN_SELECTED twice.
    m_scrollContainer->addItem(m_loginButton);
    addButton(m_resetLink, PASSWORD_RESET_SELECTED);
    addButton(m_registerLink, REGISTER_SELECTED);
    // The names follow the order in which the constructor fills the array. The accessors in the
    // class rely on the same order by index, so a change of order has to be made in all these
    // places.
    const auto& [faceBookButton, vkButton, twButton] = m_socialButtons;
    addButton(faceBookButton, FB_LOGIN_SELECTED);
    addButton(vkButton, VK_LOGIN_SELECTED);
    addButton(twButton, TW_LOGIN_SELECTED);
    initializeBackButton();

    m_userInputView->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(USERNAME_CHANGED); });
    m_passwordInputView->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(PASSWORD_CHANGED); });
    moveOnEnter(*m_userInputView, *m_passwordInputView);
    onSubmit(*m_passwordInputView, *m_loginButton, {lifetime(), [this] { dispatchEvent(LOGIN_SELECTED); }});
}

void LoginScreen::draw() {
    StackedScreen::draw();
    m_background->setSize(actualWidth(), actualHeight());
    m_scrollContainer->setSize(actualWidth(), actualHeight());
    layoutForm();
}

void LoginScreen::addButton(const std::shared_ptr<Button>& button, EventType<> event) {
    button->addEventListener(Button::TRIGGERED, lifetime(), [this, event] { dispatchEvent(event); });
    m_scrollContainer->addItem(button);
}

void LoginScreen::layoutForm() {
    // Both fields are taken to be as high as the first. Gaps are left out, as they are what has to
    // give way.
    const double controlsHeight = m_logo->height() + 2 * m_userInputView->height() + RESET_LINK_HEIGHT +
                                  m_loginButton->height() + REGISTER_LINK_HEIGHT + m_socialButtons[0]->height();
    // On a screen 480 high with controls of 420, 53 is left for gaps of 77, and the scale is about
    // 0.69.
    const double scale = gapScale(ALL_GAPS, actualHeight() - controlsHeight - BOTTOM_MARGIN);

    m_logo->setPosition(std::floor((actualWidth() - m_logo->width()) / 2), std::round(GAP * scale));
    placeBelow(*m_userInputView, *m_logo, GAP * scale);
    // placeBelow() has copied the x of the logo, which is centred by its own width. The form's
    // edge set here is then handed down from control to control as far as the register link.
    m_userInputView->setX(leftEdge(actualWidth()));
    placeBelow(*m_passwordInputView, *m_userInputView, GAP * scale);
    // The link sits right under the field at any scale, so this gap has no share in ALL_GAPS.
    placeBelow(*m_resetLink, *m_passwordInputView, 0);
    placeBelow(*m_loginButton, *m_resetLink, LOGIN_BUTTON_GAP * scale);
    placeBelow(*m_registerLink, *m_loginButton, REGISTER_LINK_GAP * scale);
    // The row is centred by itself and can't take its x from the link, so just its top is worked
    // out here. Even at the least scale of 0.3 the gap of 2 rounds to 1.
    layoutSocialRow(m_registerLink->y() + REGISTER_LINK_HEIGHT + std::round(SOCIAL_ROW_GAP * scale));
}

void LoginScreen::layoutSocialRow(double top) {
    const double pitch = m_socialButtons[0]->width() + SOCIAL_SPACING;
    // The last button has no spacing after it, hence the subtraction. Buttons 40 wide have a pitch
    // of 50 and make a row of 140, which on a screen 320 wide starts at 90, with the buttons at
    // 90, 140 and 190.
    double x = (actualWidth() - (static_cast<double>(m_socialButtons.size()) * pitch - SOCIAL_SPACING)) / 2;
    for (const auto& button : m_socialButtons) {
        button->setPosition(x, top);
        x += pitch;
    }
}

} // namespace gearwick
