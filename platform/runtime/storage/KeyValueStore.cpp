/*
 * Holds the whole store in memory, so reads never touch the disk: the constructor loads the rows
 * once, and flush() writes back what has changed. A change first saves the old state through
 * noteChangeOf(), then alters m_entries, then records the key or the member as changed. flush()
 * writes the recorded changes in one transaction and forgets the saved states, while
 * discardChanges() puts those states back. A whole-entry record covers its members, so a key noted
 * as a whole needs no member notes.
 */
#include "platform/runtime/storage/KeyValueStore.h"

#include "platform/runtime/storage/StoreFile.h"

#include <QJsonObject>

namespace gearwick {

KeyValueStore::KeyValueStore(const QString& path) : m_file(std::make_unique<StoreFile>(path)) {
    for (const StoreFile::Row& row : m_file->open()) {
        // Creates the entry at whichever of its rows comes first, so a member's row may precede
        // the row of the value itself.
        Entry& entry = m_entries[row.key];
        (row.member ? entry.members[*row.member] : entry.value) = row.value;
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

QJsonValue KeyValueStore::value(const QString& key) const {
    const auto entry = m_entries.constFind(key);
    if (entry == m_entries.cend())
        return QJsonValue::Undefined;
    if (!entry->value.isObject())
        return entry->value;

    // In order, because a QJsonObject is a sorted array.
    QStringList names = entry->members.keys();
    names.sort();
    QJsonObject object;
    for (const QString& name : names)
        object.insert(name, entry->members[name]);
    return object;
}

void KeyValueStore::setValue(const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        return remove(key);
    // Has to come before the insert below, because it copies the entry that is still in m_entries.
    noteChangeOf(key);
    Entry entry{.value = value.isObject() ? QJsonObject() : value};
    // Gives an empty object for any other kind of value, so the loop then adds nothing. {"a": 1,
    // "b": 2} becomes an empty object with two members beside it.
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        entry.members.insert(member.key(), member.value());
    m_entries.insert(key, entry);
    m_changedKeys.insert(key);
}

void KeyValueStore::remove(const QString& key) {
    noteChangeOf(key);
    if (m_entries.remove(key))
        m_changedKeys.insert(key);
}

QJsonValue KeyValueStore::member(const QString& key, const QString& name) const {
    const auto entry = m_entries.constFind(key);
    return entry == m_entries.cend() ? QJsonValue::Undefined : entry->members.value(name, QJsonValue::Undefined);
}

void KeyValueStore::setMember(const QString& key, const QString& name, const QJsonValue& value) {
    if (value.isUndefined())
        return removeMember(key, name);
    // A missing entry or one that is no object is about to be replaced as a whole, so all of it is
    // noted; otherwise the one member is enough.
    const auto entry = m_entries.constFind(key);
    if (entry == m_entries.cend() || !entry->value.isObject())
        noteChangeOf(key);
    else
        noteChangeOf(key, name);
    // For a missing key, operator[] has just added an entry with a null value. The note that
    // setValue() takes is then skipped, since the key is noted already; otherwise that null would
    // pass for the state on the disk.
    if (!m_entries[key].value.isObject())
        setValue(key, QJsonObject());
    m_entries[key].members.insert(name, value);
    m_changedMembers.emplace(key, name);
}

void KeyValueStore::removeMember(const QString& key, const QString& name) {
    noteChangeOf(key, name);
    const auto entry = m_entries.find(key);
    if (entry != m_entries.end() && entry->members.remove(name))
        m_changedMembers.emplace(key, name);
}

bool KeyValueStore::flush() {
    if (m_changedKeys.empty() && m_changedMembers.empty())
        return true;
    // After a failure the change sets and the saved states stay, so a later flush() or
    // discardChanges() still has all it needs.
    if (!m_file->transaction([this] { writeChanges(); }))
        return false;
    m_changedKeys.clear();
    m_changedMembers.clear();
    m_flushedEntries.clear();
    m_flushedMembers.clear();
    return true;
}

void KeyValueStore::discardChanges() {
    for (const auto& [member, value] : m_flushedMembers) {
        const auto entry = m_entries.find(member.first);
        // removeMember() notes a member even when its key is missing, and then there is nothing to
        // restore.
        if (entry == m_entries.end())
            continue;
        if (value)
            entry->members.insert(member.second, *value);
        else
            entry->members.remove(member.second);
    }
    for (auto flushed = m_flushedEntries.begin(); flushed != m_flushedEntries.end(); ++flushed) {
        if (flushed.value())
            m_entries.insert(flushed.key(), *flushed.value());
        else
            m_entries.remove(flushed.key());
    }
    m_changedKeys.clear();
    m_changedMembers.clear();
    m_flushedEntries.clear();
    m_flushedMembers.clear();
}

void KeyValueStore::noteChangeOf(const QString& key) {
    if (m_flushedEntries.contains(key))
        return;
    const auto entry = m_entries.constFind(key);
    // The copy may hold newer members: if "a" was 1 on the disk and is 2 now, the loop below puts
    // the 1 back into the copy.
    std::optional<Entry> flushed = entry == m_entries.cend() ? std::nullopt : std::optional(*entry);
    // Members changed before now go back into the entry as they were.
    for (auto member = m_flushedMembers.lower_bound({key, {}});
         member != m_flushedMembers.end() && member->first.first == key;) {
        if (flushed && member->second)
            flushed->members.insert(member->first.second, *member->second);
        else if (flushed)
            flushed->members.remove(member->first.second);
        member = m_flushedMembers.erase(member);
    }
    m_flushedEntries.insert(key, flushed);
}

void KeyValueStore::noteChangeOf(const QString& key, const QString& name) {
    // Only the first change since the last flush counts; a later note would save a value that
    // never reached the disk.
    if (m_flushedEntries.contains(key) || m_flushedMembers.contains({key, name}))
        return;
    std::optional<QJsonValue> flushed;
    if (const auto entry = m_entries.constFind(key); entry != m_entries.cend()) {
        if (const auto member = entry->members.constFind(name); member != entry->members.cend())
            flushed = *member;
    }
    m_flushedMembers.emplace(std::pair{key, name}, std::move(flushed));
}

void KeyValueStore::writeChanges() {
    for (const QString& key : m_changedKeys) {
        // Clears all rows of the key first, so that members the new value lacks do not survive in
        // the file.
        m_file->removeKey(key);
        const auto entry = m_entries.constFind(key);
        if (entry == m_entries.cend())
            continue;
        m_file->put({key, std::nullopt, entry->value});
        for (auto member = entry->members.begin(); member != entry->members.end(); ++member)
            m_file->put({key, member.key(), member.value()});
    }
    for (const auto& [key, name] : m_changedMembers) {
        // Undefined also when the whole key has since been removed or replaced; deleting a row
        // that is already gone does no harm.
        if (const QJsonValue value = member(key, name); value.isUndefined())
            m_file->removeMember(key, name);
        else
            m_file->put({key, name, value});
    }
}

} // namespace gearwick
