#pragma once

#include "standin/service/Http.h"

#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSize>

#include <functional>

namespace gearwick::test {

struct Answer {
    int status = 0; ///< 0 when no whole answer came.
    QByteArray body;

    QJsonValue json() const;
};

/// One user of the stand-in, with a cookie jar. Its calls wait for their answers.
class Client {
public:
    /// `origin` is put before every target that starts with a single "/".
    explicit Client(QString origin) : m_origin(std::move(origin)) {}

    Answer get(const QString& target) { return send("GET", target); }
    Answer postForm(const QString& target, const standin::Fields& fields);
    Answer postFile(const QString& target, const QString& name, const QByteArray& file,
                    const standin::Fields& fields = {});
    Answer send(const QByteArray& method, const QString& target, const QByteArray& body = {},
                const standin::Fields& headers = {{"Content-Type", "application/json"}});

    /// Starts a GET without waiting.
    std::unique_ptr<QNetworkReply> begin(const QString& target);
    static Answer finish(std::unique_ptr<QNetworkReply> reply);

private:
    QNetworkRequest request(const QString& target) const;

    QString m_origin;
    QNetworkAccessManager m_network;
};

/// Runs the event loop until `condition` holds; false when it does not within some seconds.
bool eventually(const std::function<bool()>& condition);

/// A flat picture, encoded.
QByteArray samplePicture(const char* format, QSize size = {8, 6});

} // namespace gearwick::test
