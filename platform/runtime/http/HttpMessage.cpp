/*
 * Turns fields and parts into the bytes of a request, and a response's bytes into text. Query
 * strings and form bodies share one encoding, while multipart bodies carry each part's data
 * unencoded between boundary lines. The setters read or replace the request's current values, so
 * the method and URL must be set first.
 */
#include "platform/runtime/http/HttpMessage.h"

#include <QByteArrayList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace gearwick {

namespace {

constexpr auto LINE_END = "\r\n";

/// As browsers do it, so that no name can end its quotes or its line.
QByteArray inQuotes(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray randomBoundary() {
    // Nothing compares the boundary with the parts' data; its length makes a clash improbable.
    constexpr int LENGTH = 32;
    QByteArray boundary(LENGTH, Qt::Uninitialized);
    for (char& letter : boundary)
        letter = static_cast<char>(QRandomGenerator::global()->bounded('a', 'z'));
    return boundary;
}

QByteArray headersOf(const FormPart& part) {
    QByteArray headers = "Content-Disposition: form-data; name=" + inQuotes(part.name);
    if (!part.fileName.isEmpty())
        headers += "; filename=" + inQuotes(part.fileName);
    // Simplifying turns line breaks into spaces, so the value cannot start another header.
    if (!part.contentType.isEmpty())
        headers += LINE_END + ("Content-Type: " + part.contentType.simplified().toUtf8());
    return headers + LINE_END;
}

/// The "charset" parameter of a "Content-Type" value, without quotes; empty when there is none.
QString charsetOf(const QString& contentType) {
    // For example, `text/html; Charset="ISO-8859-1"` gives `ISO-8859-1`.
    static const QRegularExpression parameter(R"re(;\s*charset\s*=\s*"?([^";\s]+))re",
                                              QRegularExpression::CaseInsensitiveOption);
    return parameter.match(contentType).captured(1);
}

} // namespace

QString HttpResponse::text() const {
    const auto contentType = std::ranges::find_if(headers, [](const HttpHeader& header) {
        return header.name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    });
    if (contentType != headers.end()) {
        const QString charset = charsetOf(contentType->value);
        // An unknown charset makes the decoder invalid, and the body is then read as UTF-8.
        if (QStringDecoder decoder(charset.toLatin1().constData()); !charset.isEmpty() && decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const FormField& field : fields)
        pairs.append(QUrl::toPercentEncoding(field.name) + '=' + QUrl::toPercentEncoding(field.value));
    return pairs.join('&');
}

void HttpRequest::setFields(const FormFields& fields) {
    // Without fields, a GET request stays as it is, but any other method still gets an empty form
    // body.
    if (method != "GET") {
        body = encodeForm(fields);
        contentType = "application/x-www-form-urlencoded";
    } else if (!fields.empty()) {
        // For example, `/a?x=1` with the field b = "c d" becomes `/a?x=1&b=c%20d`.
        url += (url.contains('?') ? '&' : '?') + QString::fromLatin1(encodeForm(fields));
    }
}

void HttpRequest::setMultipartBody(const std::vector<FormPart>& parts) {
    const QByteArray boundary = randomBoundary();
    body.clear();
    // The headers end their own last line, so the next line end makes the blank line before the
    // data.
    for (const FormPart& part : parts)
        body += "--" + boundary + LINE_END + headersOf(part) + LINE_END + part.data + LINE_END;
    // The trailing dashes close the form, even one without parts.
    body += "--" + boundary + "--" + LINE_END;
    contentType = "multipart/form-data; boundary=" + QString::fromLatin1(boundary);
}

} // namespace gearwick
