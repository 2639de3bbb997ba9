/*
 * Answers the account routes: registration, sign-in by password or through a social network,
 * password reset, and a page that shows the reset mails. The handlers share one Records object,
 * which holds accounts, sessions and mailbox, and the sign-ins and registration end in `signedIn`,
 * which opens the session. A reset stores a second password hash beside the old one, and `signIn`
 * later swaps it in. Refusals are thrown through `refuse`, while registration returns its whole
 * list of complaints.
 */
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"
#include "standin/service/Secrets.h"

#include <QRegularExpression>

namespace standin {

namespace {

constexpr int MIN_PASSWORD_LENGTH = 6;
/// The app has its own words for the codes from 100 to 200.
constexpr char WRONG_CREDENTIALS[] = "101";

// The fields are picked one by one, so the password hashes in the account record stay out of the
// answer. An account made through a network has no email; its value is then undefined and Qt
// leaves the key out.
Response signedIn(Records& records, const QJsonObject& account, Status status = Status::Ok) {
    Response response = Response::json(
        QJsonObject{{"_id", idOf(account)}, {"username", account["username"]}, {"email", account["email"]}}, status);
    response.headers["Set-Cookie"] = records.openSession(idOf(account));
    return response;
}

QJsonArray complaints(const Records& records, const Fields& form) {
    static const QRegularExpression emailForm(R"(\A[^@\s]+@[^@\s]+\.[^@\s]+\z)");
    // No @ is allowed here; `signIn` relies on that to tell an email from a registered username.
    static const QRegularExpression usernameForm(R"(\A[\p{L}\p{N}_.-]{3,32}\z)");
    QJsonArray found;
    const auto complain = [&](const char* field, const char* code) {
        found.append(QJsonObject{{"param", field}, {"msg", code}});
    };
    // The lookup runs only for a well-formed value, so each field yields at most one complaint and
    // the list has at most three.
    if (!emailForm.match(form["email"]).hasMatch())
        complain("email", "emailInvalid");
    else if (records.accounts.find("email", form["email"]))
        complain("email", "emailTaken");
    if (!usernameForm.match(form["username"]).hasMatch())
        complain("username", "usernameInvalid");
    else if (records.accounts.find("username", form["username"]))
        complain("username", "usernameTaken");
    if (form["password"].size() < MIN_PASSWORD_LENGTH)
        complain("password", "passwordTooShort");
    return found;
}

// The newsletter flag is true only for the exact text "true"; a missing field reads as empty and
// gives false. The record has no `_id` yet, so callers must use the one that `save` returns or set
// their own, as `addDemoAccount` does.
QJsonObject newAccount(const Records& records, const Fields& form) {
    return {{"username", form["username"]},
            {"email", form["email"]},
            {"newsLetter", form["newsLetter"] == "true"},
            {"password", hashPassword(form["password"], records.options.passwordRounds)}};
}

void addDemoAccount(Records& records) {
    // The fixed id makes this repeatable: if the account is already stored, it is left as it is,
    // with any password changed since.
    if (records.accounts.find("_id", DEMO_ID))
        return;
    QJsonObject account =
        newAccount(records, {{"username", DEMO_USERNAME}, {"email", DEMO_EMAIL}, {"password", DEMO_PASSWORD}});
    account["_id"] = DEMO_ID;
    records.accounts.save(account);
}

Response registerAccount(Records& records, const Request& request) {
    if (const QJsonArray found = complaints(records, request.form); !found.isEmpty())
        return Response::json(found, Status::BadRequest);
    return signedIn(records, records.accounts.save(newAccount(records, request.form)), Status::Created);
}

Response signIn(Records& records, const Request& request) {
    const QString name = request.form["username"];
    const QString password = request.form["password"];
    // An unknown name becomes an empty object and goes through the same password checks, so there
    // is no separate answer that tells it from a wrong password.
    QJsonObject account =
        records.accounts.find(name.contains('@') ? "email" : "username", name).value_or(QJsonObject());
    // The mailed password is tried first. `take` removes its hash from the record and the next
    // line puts it in place of the old one, so from this save on the old password no longer
    // matches. Signing in with the old password leaves the mailed one pending.
    if (matchesPassword(account.value("mailedPassword").toObject(), password)) {
        const QJsonValue mailed = account.take("mailedPassword");
        account["password"] = mailed;
        records.accounts.save(account);
    } else if (!matchesPassword(account.value("password").toObject(), password)) {
        refuse(Status::BadRequest, WRONG_CREDENTIALS);
    }
    return signedIn(records, account);
}

/// The old password holds until the mailed one is used, so that nobody can lock another user out.
Response resetPassword(Records& records, const Request& request) {
    auto account = records.accounts.find("email", request.form["email"]);
    if (!account)
        refuse(Status::BadRequest, "emailUnknown");
    const QString password = newPassword();
    // A repeated reset overwrites the pending hash, so of several mailed passwords the last one
    // counts. The mailbox entry under the same address is replaced likewise.
    account->insert("mailedPassword", hashPassword(password, records.options.passwordRounds));
    records.accounts.save(*account);
    records.mailbox[account->value("email").toString()] = password;
    return Response::json(QJsonObject());
}

Response mailboxPage(const Records& records) {
    QString html = records.mailbox.isEmpty() ? "<p>No password has been reset since the service started.</p>" : "";
    // The two-argument `arg` fills both places in one pass, so a "%2" inside an address is not
    // taken for a placeholder.
    for (auto mail = records.mailbox.begin(); mail != records.mailbox.end(); ++mail)
        html += QString("<p>The new password for %1:</p><pre>%2</pre>").arg(mail.key().toHtmlEscaped(), mail.value());
    return page("Mail", html);
}

// Each network has one fixed user, and the account is found by the network's id, not by the user
// id. The first sign-in creates it without email or password; later ones find it again.
Response signInThrough(Records& records, const Network& network, const QString& token, const QString& userId) {
    if (!records.isGranted(network, token) || userId != network.userId)
        refuse(Status::BadRequest, "tokenRefused");
    auto account = records.accounts.find("network", network.id);
    if (!account)
        account = records.accounts.save({{"username", network.userName}, {"network", network.id}});
    return signedIn(records, *account);
}

} // namespace

// The handlers keep a reference to `records`, which must therefore outlive the router.
void addAccountRoutes(Router& router, Records& records) {
    addDemoAccount(records);
    router.add("POST", API + "accounts", [&](const Request& request) { return registerAccount(records, request); });
    router.add("POST", API + "accounts/signin", [&](const Request& request) { return signIn(records, request); });
    router.add("POST", API + "accounts/resetPassword",
               [&](const Request& request) { return resetPassword(records, request); });
    // The form's user id is not consulted here: the network's own is passed, so the comparison in
    // `signInThrough` holds and the token decides.
    router.add("POST", API + "accounts/signin/facebook", [&](const Request& request) {
        return signInThrough(records, FACEBOOK, request.form["token"], FACEBOOK.userId);
    });
    router.add("POST", API + "accounts/signin/vk", [&](const Request& request) {
        return signInThrough(records, VK, request.form["token"], request.form["userId"]);
    });
    // Token and secret are joined into one credential before the grant is checked. The brackets in
    // "user[user_id]" are part of the literal field name.
    router.add("POST", API + "accounts/signin/twitter", [&](const Request& request) {
        return signInThrough(records, TWITTER, twitterCredential(request.form["token"], request.form["secret"]),
                             request.form["user[user_id]"]);
    });
    router.add("GET", "/mail", [&](const Request&) { return mailboxPage(records); });
}

} // namespace standin
