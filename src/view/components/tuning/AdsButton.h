#pragma once

#include "com/utils/FlurryAds.h"
#include "view/components/core/ExtentedButton.h"

#include <QJsonObject>

namespace gearwick {

class Image;
class Quad;
class WebView;

/// The banner of one ad record: a picture that opens a link, a live HTML page, or nothing when the record leaves the
/// slot to FlurryAds. It is inert until it reaches the stage, and spent once it has left it.
class AdsButton : public ExtentedButton, public AdControl {
public:
    enum class Type { None, Image, Html, Flurry };

    /// The type of the banner that initialised last.
    static inline PerRun<Type> CURRENT_TYPE{Type::None};

    /// The record has a "type", "image" or "html", a "body", and for a picture a "link".
    explicit AdsButton(const QJsonObject& record, QString deviceId = {});
    ~AdsButton() override;

    /// Put an HTML banner on the native layer and take it off.
    void show() override;
    void hide() override;

    void setVisible(bool visible) override;
    void setX(double x) override;
    /// A move to above the top edge hides the banner, and any other move shows it.
    void setY(double y) override;

    /// Gives a picture banner that lies inside another control a press area in `parent`.
    void createHandler(Sprite& parent);
    void removeHandler();

    QString link;

protected:
    void initialize() override;
    void draw() override;
    void onDispose() override;

private:
    void startPicture();
    void startHtml(const QString& fragment);
    void handOverSlot();
    void loadPage(const QString& fragment);
    void setLive(bool live);
    void openLink() const;
    void updateViewport();
    void placeHandler();
    void release();

    Type m_type;
    QString m_body;
    QString m_deviceId;
    double m_lastY = -1;
    std::shared_ptr<Quad> m_background;
    std::shared_ptr<Image> m_picture;
    std::shared_ptr<WebView> m_webView;
    std::shared_ptr<Button> m_handler;
};

} // namespace gearwick
