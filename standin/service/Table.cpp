/*
 * Keeps a list of JSON records in memory and mirrors it in one file of the store. Lookups read the
 * memory alone; changes are made on a copy of the list, which goes through commit, the one place
 * that writes.
 */
#include "standin/service/Table.h"

#include "standin/content/ContentStore.h"
#include "standin/service/Secrets.h"

#include <QJsonDocument>

namespace standin {

Table::Table(ContentStore& store, const QString& name) : m_store(store), m_path(name + ".json") {
    // A missing file starts an empty table. Text that does not parse gives a null document, which
    // the next check catches.
    const QJsonDocument stored = QJsonDocument::fromJson(store.get(m_path).value_or("[]"));
    if (!stored.isArray())
        throw std::runtime_error("the state file " + m_path.toStdString() + " is damaged; mend or delete it");
    m_records = stored.array();
}

std::optional<QJsonObject> Table::find(const QString& member, const QString& value) const {
    const qsizetype index = indexOf(member, value);
    return index < 0 ? std::nullopt : std::optional(m_records[index].toObject());
}

QJsonArray Table::newestWith(const QString& member, const QString& value) const {
    QJsonArray found;
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        // An exact comparison, unlike the one in indexOf, so case counts here.
        if (m_records[i][member] == value)
            found.append(m_records[i]);
    }
    return found;
}

QJsonObject Table::save(QJsonObject record) {
    if (idOf(record).isEmpty())
        record["_id"] = newId();
    QJsonArray records = m_records;
    if (const qsizetype index = indexOf("_id", idOf(record)); index >= 0)
        records.replace(index, record);
    else
        records.append(record);
    commit(records);
    return record;
}

void Table::remove(const QString& id) {
    if (const qsizetype index = indexOf("_id", id); index >= 0) {
        QJsonArray records = m_records;
        records.removeAt(index);
        commit(records);
    }
}

qsizetype Table::indexOf(const QString& member, const QString& value) const {
    // An empty value finds nothing; otherwise it would match records that lack the member, since
    // those read as empty text.
    for (qsizetype i = 0; i < m_records.size() && !value.isEmpty(); ++i) {
        if (m_records[i][member].toString().compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Table::commit(const QJsonArray& records) {
    // Storing first means that a put that throws leaves the old list in memory.
    m_store.put(m_path, QJsonDocument(records).toJson());
    m_records = records;
}

} // namespace standin
