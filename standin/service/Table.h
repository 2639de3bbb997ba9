#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace standin {

class ContentStore;

/// A list of JSON records, oldest first, each with an "_id". Every change is stored before it takes effect.
class Table {
public:
    /// Throws `std::runtime_error` when the stored list is damaged, rather than overwrite it.
    Table(ContentStore& store, const QString& name);

    const QJsonArray& all() const { return m_records; }
    /// The first record whose `member` is the non-empty text `value`, whatever its case.
    std::optional<QJsonObject> find(const QString& member, const QString& value) const;
    /// The records whose `member` is the text `value`, newest first.
    QJsonArray newestWith(const QString& member, const QString& value) const;

    /// Adds a record or replaces the one with its id. A record without an id gets one. Returns it.
    QJsonObject save(QJsonObject record);
    void remove(const QString& id);
    void clear() { commit({}); }

private:
    qsizetype indexOf(const QString& member, const QString& value) const;
    void commit(const QJsonArray& records);

    ContentStore& m_store;
    QString m_path;
    QJsonArray m_records;
};

inline QString idOf(const QJsonObject& record) {
    return record["_id"].toString();
}

} // namespace standin
