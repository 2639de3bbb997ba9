/*
 * Ties a mediator to its view, its language and one alert. applyLanguage() runs when the view
 * initialises and at each LANGUAGE_CHANGED; it gives up quietly while the view, the language code
 * or the texts are not ready, and a later call makes up for it.
 */
#include "view/core/ExtendedMediator.h"

#include "model/Notifications.h"
#include "model/languages/LanguagesProxy.h"
#include "model/settings/SettingsProxy.h"
#include "view/components/core/AlertView.h"

namespace gearwick {

ExtendedMediator::ExtendedMediator(QString mediatorName, std::shared_ptr<Control> displayObject)
    : Mediator(std::move(mediatorName)), m_displayObject(std::move(displayObject)) {}

void ExtendedMediator::listNotificationInterests() {
    on(Notifications::LANGUAGE_CHANGED, [this] { applyLanguage(); });
}

void ExtendedMediator::onRegister() {
    onView(Control::INITIALIZE, [this] { applyLanguage(); });
}

void ExtendedMediator::onRemove() {
    hideAlert();
}

const Language& ExtendedMediator::currentLanguage() const {
    return m_currentLanguage ? *m_currentLanguage : Language::current();
}

QString ExtendedMediator::translate(const QString& category, const QString& key) const {
    return currentLanguage().translate(category, key);
}

void ExtendedMediator::showLastingAlert(const QString& text) {
    hideAlert();
    m_alertView = AlertView::show(text, Alert::NO_TIMEOUT);
}

void ExtendedMediator::showLoadingAlert() {
    showLastingAlert(translate("mob_alertsAndOverlays", "loading"));
}

void ExtendedMediator::hideAlert() {
    // The member is already null when the alert is hidden, so a repeated call does not pass the
    // same alert twice.
    AlertView::hideAlertView(std::exchange(m_alertView, nullptr));
}

void ExtendedMediator::applyLanguage() {
    // A view that is not Multilingual never sets m_currentLanguage, so translate() goes on using
    // the application's language.
    auto* view = dynamic_cast<Multilingual*>(m_displayObject.get());
    if (!view || !m_displayObject->isInitialized())
        return;
    const QString code = retrieveProxy<SettingsProxy>().currentSettings().selectedLanguageCode;
    if (code.isEmpty())
        return;

    // A screen that opens before its texts have loaded, such as the login screen at start-up, gets them with the
    // "LanguageChanged" that follows their arrival.
    const auto language = retrieveProxy<LanguagesProxy>().getLanguage(code);
    if (!language)
        return;
    // Stored before the view is updated, so that a translate() call set off by the update already
    // uses the new language.
    m_currentLanguage = language;
    view->updateWithLanguage(*language);
}

} // namespace gearwick
