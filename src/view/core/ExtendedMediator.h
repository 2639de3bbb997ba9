#pragma once

#include "model/languages/Language.h"
#include "platform/controls/Control.h"
#include "platform/mvc/Mediator.h"

namespace gearwick {

class AlertView;

/// The base of the mediators of screens and pop-ups. It keeps a Multilingual view in the user's language, and holds the
/// one lasting alert that a mediator may show, so that no loading box outlives its view.
///
/// An override of onRegister() or onRemove() calls its base's first; one of listNotificationInterests() calls it last.
class ExtendedMediator : public Mediator {
protected:
    ExtendedMediator(QString mediatorName, std::shared_ptr<Control> displayObject);

    void listNotificationInterests() override;
    void onRegister() override;
    void onRemove() override;

    [[nodiscard]] const std::shared_ptr<Control>& displayObject() const { return m_displayObject; }
    /// Handles an event of the view, or one that bubbles up to it, while this mediator is registered.
    template <class Payload, class Handler>
    void onView(EventType<Payload> type, Handler handler) {
        m_displayObject->addEventListener(type, lifetime(), std::move(handler));
    }

    /// The language last applied to the view; until then, the application's.
    [[nodiscard]] const Language& currentLanguage() const;
    [[nodiscard]] QString translate(const QString& category, const QString& key) const;

    /// Shows a toast that stays, in place of the one before.
    void showLastingAlert(const QString& text);
    /// The same with the word "loading".
    void showLoadingAlert();
    void hideAlert();
    /// Null when no lasting alert is shown.
    [[nodiscard]] const std::shared_ptr<AlertView>& alertView() const { return m_alertView; }

private:
    void applyLanguage();

    std::shared_ptr<Control> m_displayObject;
    std::optional<Language> m_currentLanguage;
    std::shared_ptr<AlertView> m_alertView;
};

} // namespace gearwick
