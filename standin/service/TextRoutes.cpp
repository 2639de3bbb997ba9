/*
 * Serves the app's language list, its translated texts, and the pictures and the page that those
 * texts link to. A translation starts from the texts of one language and gains links, a colour and
 * the agreement; its help links name pictures that the help route draws when asked. One language
 * index picks the entry in LANGUAGES, the texts, the agreement and the pictures, so all of them
 * must keep the same order.
 */
#include "standin/content/ContentPaths.h"
#include "standin/content/Pictures.h"
#include "standin/service/Agreement.h"
#include "standin/service/Illustrations.h"
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"

namespace standin {

namespace {

constexpr char COMMENT_BUTTON_COLOR[] = "#49CC46";

Response languageList() {
    QJsonArray languages;
    for (const Language& language : LANGUAGES) {
        const QString code = language.code;
        languages.append(QJsonObject{{"code", code}, {"name", language.name}, {"shortname", code.left(2).toUpper()}});
    }
    return Response::json(QJsonObject{{"langs", languages}});
}

// Both the links in translation and the comparison in help are built here, so that the two agree.
QString helpPath(std::size_t language, const char* key) {
    return QString("help/%1/%2.png").arg(LANGUAGES[language].code, key);
}

/// The texts, and the addresses and values that the app reads as if they were texts.
Response translation(std::size_t language) {
    QJsonObject groups = translations(language);

    // toObject returns a copy, so the group has to be put back after the additions; its other
    // members are kept.
    QJsonObject settings = groups["mob_settings"].toObject();
    settings["appleStoreUrl"] = paths::url("store");
    settings["googlePlayUrl"] = paths::url("store");
    settings["morecarbuttoncolor"] = COMMENT_BUTTON_COLOR;
    groups["mob_settings"] = settings;

    QJsonObject help;
    for (const HelpPage& page : helpPages()) {
        for (const char* key : {page.phoneKey, page.tabletKey})
            help[key] = paths::url(helpPath(language, key));
    }
    groups["mobileAppHelper"] = help;
    groups["feedback"] = QJsonObject{{"image", paths::url("feedback.png")}};
    groups["userAgreement"] = QJsonObject{{"main", AGREEMENT[language]}};
    return Response::json(groups);
}

Response png(const QImage& picture) {
    return {Status::Ok, "image/png", encodePng(picture)};
}

Response help(const Request&, const QString& codeAndName) {
    const std::size_t language = languageIndex(codeAndName);
    const QString path = "help/" + codeAndName;
    // The whole path is compared, language code included. For "/help/en/x.png" the argument is
    // "en/x.png", and "help/en/x.png" must equal what helpPath gives for the language found; a
    // path that fits no page ends in NotFound.
    for (std::size_t page = 0; page < helpPages().size(); ++page) {
        if (path == helpPath(language, helpPages()[page].phoneKey))
            return png(helpPicture(page, language, Screen::Phone));
        if (path == helpPath(language, helpPages()[page].tabletKey))
            return png(helpPicture(page, language, Screen::Tablet));
    }
    refuse(Status::NotFound, "notFound");
}

} // namespace

void addTextRoutes(Router& router) {
    router.add("GET", API + "regions/langs", [](const Request&) { return languageList(); });
    router.add("GET", API + "translations/*",
               [](const Request&, const QString& code) { return translation(languageIndex(code)); });
    router.add("GET", "/help/**", help);
    router.add("GET", "/feedback.png", [](const Request&) { return png(feedbackPicture()); });
    router.add("GET", "/store",
               [](const Request&) { return page("App store", "<p>The newest Gearwick would be offered here.</p>"); });
}

} // namespace standin
