#include "Client.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace gearwick::test {

using namespace std::chrono_literals;

QJsonValue Answer::json() const {
    // A body that does not parse gives an empty object, so looking up a member yields an undefined
    // value instead of failing.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

Answer Client::postForm(const QString& target, const standin::Fields& fields) {
    return send("POST", target, standin::urlEncoded(fields).toUtf8(),
                {{"Content-Type", "application/x-www-form-urlencoded"}});
}

Answer Client::postFile(const QString& target, const QString& name, const QByteArray& file,
                        const standin::Fields& fields) {
    // The reply reads from this form while it is being sent, so the form must outlive it; `finish`
    // waits and destroys the reply before this goes out of scope.
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    const auto append = [&](const QString& disposition, const QByteArray& body) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; " + disposition.toUtf8());
        part.setBody(body);
        form.append(part);
    };
    for (const QString& field : fields.keys())
        append("name=\"" + field + '"', fields[field].toUtf8());
    append("name=\"" + name + "\"; filename=\"photo\"", file);
    return finish(std::unique_ptr<QNetworkReply>(m_network.post(request(target), &form)));
}

Answer Client::send(const QByteArray& method, const QString& target, const QByteArray& body,
                    const standin::Fields& headers) {
    QNetworkRequest outgoing = request(target);
    for (const QString& name : headers.keys())
        outgoing.setRawHeader(name.toUtf8(), headers[name].toUtf8());
    return finish(std::unique_ptr<QNetworkReply>(m_network.sendCustomRequest(outgoing, method, body)));
}

std::unique_ptr<QNetworkReply> Client::begin(const QString& target) {
    return std::unique_ptr<QNetworkReply>(m_network.get(request(target)));
}

Answer Client::finish(std::unique_ptr<QNetworkReply> reply) {
    EXPECT_TRUE(eventually([&] { return reply->isFinished(); })) << reply->url().toString().toStdString();
    // Only transport errors, 1 to 99 in Qt's numbering, count as broken. A 404 is also an error to
    // Qt, but numbered 203, so it keeps its status.
    const bool isBroken =
        reply->error() > QNetworkReply::NoError && reply->error() <= QNetworkReply::UnknownNetworkError;
    return {isBroken ? 0 : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QNetworkRequest Client::request(const QString& target) const {
    // "//" must be tested first, because such a target also starts with "/" and would get the
    // origin.
    const QString prefix = target.startsWith("//") ? "http:" : target.startsWith('/') ? m_origin : QString();
    return QNetworkRequest(QUrl(prefix + target));
}

bool eventually(const std::function<bool()>& condition) {
    QTimer wakeUp;
    // Without this timer, `WaitForMoreEvents` could sleep past the deadline when nothing else
    // happens.
    wakeUp.start(5ms);
    const QDeadlineTimer deadline(30s);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition met in the last pass still counts; it must therefore bear
    // being called again after it has held.
    return condition();
}

QByteArray samplePicture(const char* format, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

} // namespace gearwick::test
