#include "standin/service/Pages.h"

#include "standin/service/Secrets.h"

namespace standin {

namespace {

constexpr char PAGE[] = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>%1</title>
<style>
body { margin: 0; background: #262d2f; color: #e8ecee; font: 16px/1.5 sans-serif }
main { max-width: 36em; margin: 12vh auto; padding: 0 1.5em }
h1 { font-weight: 400 }
a { display: inline-block; margin-right: .5em; padding: .6em 2em; border-radius: 4px; background: #6a7275;
    color: #fff; text-decoration: none }
a#allow { background: #ed3f25 }
pre { padding: 1em; border-radius: 4px; background: #1a1f20; white-space: pre-wrap; overflow-wrap: anywhere;
      user-select: all }
small { color: #b2bdc1 }
</style>
<main>
<h1>%1</h1>
%2
<p><small>This page belongs to Gearwick's local stand-in service. Nothing leaves this computer.</small></p>
</main>
</html>
)";

QString link(const char* id, const QString& url, const char* label) {
    return QString(R"(<a id="%1" href="%2">%3</a>)").arg(id, url.toHtmlEscaped(), label);
}

QString shellQuoted(QString word) {
    return '\'' + word.replace('\'', "'\\''") + '\'';
}

QString handOverHint(const QString& appUrl, const Options& options) {
    const QString command = shellQuoted(options.appCommand) + ' ' + shellQuoted(appUrl);
    return "<p>If the button does not lead back to the app, which is so until the app is installed, run this. "
           "Add the app's <code>--data-dir</code> if you gave it one.</p><pre>" +
           command.toHtmlEscaped() + "</pre>";
}

} // namespace

Response page(const QString& title, const QString& html, Status status) {
    return {status, "text/html; charset=utf-8", QString(PAGE).arg(title.toHtmlEscaped(), html).toUtf8()};
}

Response consentPage(const Network& network, const QString& allowUrl, const QString& denyUrl, const Options& options) {
    QString html = QString("<p>Gearwick asks to act for <b>%1</b>.</p><p>%2%3</p>")
                       .arg(network.userName, link("allow", allowUrl, "Allow"), link("deny", denyUrl, "Deny"));
    if (!allowUrl.startsWith("http:"))
        html += handOverHint(allowUrl, options);
    return page(QString("Stand-in for %1").arg(network.name), html);
}

Response returnPage(const QString& appUrl, const Options& options) {
    Response response = page("Back to Gearwick",
                             "<p>" + link("allow", appUrl, "Open Gearwick") + "</p>" + handOverHint(appUrl, options));
    response.headers["Refresh"] = "0; url=" + appUrl;
    return response;
}

Response implicitGrantPage(const Request& request, Records& records, const Network& network,
                           const QString& schemePrefix, const QStringList& clientIds, Fields returned) {
    const QString clientId = request.query.value("client_id");
    const QString redirect = schemePrefix + clientId + "://authorize";
    if (!clientIds.contains(clientId) || request.query.value("redirect_uri") != redirect ||
        request.query.value("response_type") != "token")
        return page("Invalid request", "<p>The client id, redirect URI or response type is wrong.</p>",
                    Status::BadRequest);

    const QString token = newToken();
    records.grant(network, token, request.query.value("scope"));
    returned["access_token"] = token;
    returned["expires_in"] = "0";
    // The client's own value goes back as it came, refused or not, so that the client knows its answer.
    Fields denied{{"error", "access_denied"}};
    if (request.query.contains("state")) {
        returned["state"] = request.query.value("state");
        denied["state"] = request.query.value("state");
    }
    return consentPage(network, redirect + '#' + urlEncoded(returned), redirect + '#' + urlEncoded(denied),
                       records.options);
}

} // namespace standin
