#pragma once

#include "standin/service/Records.h"

/// The pages that the user sees in the system browser.
namespace standin {

/// `title` is plain text, `html` is not.
Response page(const QString& title, const QString& html, Status status = Status::Ok);

/// Asks the user to let the app in. When `allowUrl` leads straight to the app, the page also shows the command that
/// hands it over, for a build whose URL schemes the desktop does not know.
Response consentPage(const Network& network, const QString& allowUrl, const QString& denyUrl, const Options& options);

/// Sends the browser on to the app, and shows the same command.
Response returnPage(const QString& appUrl, const Options& options);

/// Checks an OAuth 2 request for a token, grants one and returns the page that hands it to the app.
/// The app's URL scheme is `schemePrefix` followed by its client id.
Response implicitGrantPage(const Request& request, Records& records, const Network& network,
                           const QString& schemePrefix, const QStringList& clientIds, Fields returned);

} // namespace standin
