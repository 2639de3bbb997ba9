#pragma once

#include <QHash>
#include <QJsonValue>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace gearwick {

class StoreFile;

/// Named JSON values that outlast the run; get one from runtime().store(). Changes show at once and reach the disk
/// together, or not at all, at the next flush, which costs what was changed and not what is stored. A store whose file
/// is damaged opens empty, and the file is set aside.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& path);
    /// Flushes.
    ~KeyValueStore();

    [[nodiscard]] QStringList keys() const { return m_entries.keys(); }
    /// Undefined when the key is missing.
    [[nodiscard]] QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value);
    void remove(const QString& key);

    /// One member of the object under `key`, at a cost that does not grow with the object. Undefined when missing.
    [[nodiscard]] QJsonValue member(const QString& key, const QString& name) const;
    /// Makes the value under `key` an object if it is none.
    void setMember(const QString& key, const QString& name, const QJsonValue& value);
    void removeMember(const QString& key, const QString& name);

    /// False when the disk refused; the changes then wait for the next flush.
    bool flush();
    /// Undoes the changes since the last flush that reached the disk, so that the values are those on the disk.
    void discardChanges();

private:
    /// An object is held as an empty one with its members beside it.
    struct Entry {
        QJsonValue value;
        QHash<QString, QJsonValue> members;
    };

    void writeChanges();
    /// Keeps the entry as it was on the disk before its first change.
    void noteChangeOf(const QString& key);
    /// Keeps one member of an object as it was on the disk before its first change, so that storing a member of a
    /// large object costs no copy of the others.
    void noteChangeOf(const QString& key, const QString& name);

    std::unique_ptr<StoreFile> m_file;
    QHash<QString, Entry> m_entries;
    std::set<QString> m_changedKeys;
    std::set<std::pair<QString, QString>> m_changedMembers;
    /// What the changed entries were at the last flush; nothing for an entry that did not exist.
    QHash<QString, std::optional<Entry>> m_flushedEntries;
    /// Of objects that are not in m_flushedEntries.
    std::map<std::pair<QString, QString>, std::optional<QJsonValue>> m_flushedMembers;
};

} // namespace gearwick
