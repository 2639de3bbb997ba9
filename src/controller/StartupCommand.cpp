/*
 * Brings the application from launch to a running window in two stages. The command fixes the
 * content scale, creates the Window root and puts up the splash; on ROOT_CREATED, continueInWindow
 * starts the stage, registers the window mediator, equips both sharing services and begins loading
 * assets. The scale feeds the stage metrics, the assets and the sharing services, so it is chosen
 * before anything else.
 */
#include "controller/StartupCommand.h"

#include "controller/AssetsScaleFinder.h"
#include "model/assets/AssetsProxy.h"
#include "model/core/Constants.h"
#include "model/sharing/SharingProxy.h"
#include "model/sharing/SharingVkProxy.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "view/WindowMediator.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"
#include "view/components/core/Window.h"

#include <QtDebug>

namespace gearwick {

namespace {

void chooseContentScale() {
    const QSize screen = stage().screenSize();
    // Set before the metrics are recorded, because they include the content scale.
    stage().setContentScale(AssetsScaleFinder::getContentScale(screen.width(), screen.height()));
    Constants::setStageMetrics(stage().stageWidth(), stage().stageHeight(), stage().contentScale());
}

std::shared_ptr<DisplayObject> showSplash() {
    const QSize screen = stage().screenSize();
    auto splash = stage().nativeLayer().addNew<Image>(Texture::fromImage(LoginScreen::SPLASH_LOGO_CLASS()));
    splash->setName("splash");
    splash->setScale(screen.height() / splash->height());
    // The image is scaled to the screen's height first, so this centres the scaled width; the
    // offset turns negative when the image is wider than the screen.
    splash->setPosition(truncateToInt((screen.width() - splash->width()) / 2), 0);
    return splash;
}

/// An alert would need the very textures that are missing, so the message is bare text over the splash.
void reportMissingTexture(const QString& file) {
    // A screen 768 pixels high gives a font size of 768 / 24 = 32; the double type keeps any
    // fraction in the division.
    constexpr double LINES_PER_SCREEN = 24;
    const QString message = "Gearwick cannot start: " + file + " cannot be read.";
    qCritical().noquote() << message;

    const QSize screen = stage().screenSize();
    const double fontSize = screen.height() / LINES_PER_SCREEN;
    const auto label = stage().nativeLayer().addNew<Label>(
        message, TextFormat{Font::ARIAL, fontSize, Color::WHITE, HorizontalAlign::Center});
    label->setWordWrap(true);
    label->setWidth(screen.width());
    // Placed last, since the label's height depends on how the text wraps at the width set above;
    // one font size stays free below it.
    label->setY(screen.height() - label->height() - fontSize);
}

void handOverWatermark(SharingService& service, const QImage& watermark) {
    service.logoBitmap = watermark;
    service.screenScale = stage().contentScale();
}

void continueInWindow(const Notifications::Startup& startup, const std::shared_ptr<DisplayObject>& splash) {
    stage().start();
    // The cast checks nothing at run time; it relies on execute() having created the root as a
    // Window.
    facade().registerMediator(
        std::make_shared<WindowMediator>(std::static_pointer_cast<Window>(stage().root()), startup.httpClient));

    auto& assets = facade().retrieveProxy<AssetsProxy>();
    // The scale and the shared asset manager are both set before loading begins.
    assets.setScale(stage().contentScale());
    const QImage watermark = LoginScreen::LOGO_CLASS_4();
    handOverWatermark(facade().retrieveProxy<SharingProxy>(), watermark);
    handOverWatermark(facade().retrieveProxy<SharingVkProxy>(), watermark);
    setAssetManager(assets.assetManager());
    // Only the first callback disposes of the splash; reportMissingTexture leaves it up behind its
    // message.
    assets.loadAssets({startup.app, [splash] { splash->dispose(); }}, {startup.app, reportMissingTexture});
}

} // namespace

void StartupCommand::execute(const Notifications::Startup& startup) const {
    chooseContentScale();
    stage().setColor(Color::CHROME);
    stage().createRoot<Window>();
    // The capture calls showSplash() while the listener is being built, so the splash is up before
    // the event is handled. The notification is captured by copy because the lambda runs after the
    // reference may have ended.
    stage().addEventListener(Stage::ROOT_CREATED, startup.app,
                             [startup, splash = showSplash()] { continueInWindow(startup, splash); });
}

} // namespace gearwick
