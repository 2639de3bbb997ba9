/*
 * Keeps a store's rows in one SQLite table, with the values as CBOR. open() has to come first: it
 * connects, reads every row and, if the file is damaged, starts a new one. Changes then go through
 * transaction(), whose callback calls put(), removeKey() and removeMember(). These return nothing;
 * a failed statement sets m_transactionFailed, which makes the rest of the callback's statements
 * do nothing and transaction() roll back.
 */
#include "platform/runtime/storage/StoreFile.h"

#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/StoreCheckpointer.h"

#include <QCborValue>
#include <QDir>

#include <sqlite3.h>

namespace gearwick {

namespace {

// With a write-ahead log a commit is one append, and it is atomic without waiting for the disk.
constexpr auto SET_UP = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = FAST;"
                        "CREATE TABLE IF NOT EXISTS entries (key BLOB, member BLOB, value BLOB,"
                        "  PRIMARY KEY (key, member)) WITHOUT ROWID";

/// Starts the member column of a member's row, which tells a member with an empty name from the value's own row.
constexpr char MEMBER_MARK = '.';

QByteArray memberColumn(const std::optional<QString>& member) {
    // The value's own row gets an empty column, a member "a" gets ".a" and a member with an empty
    // name gets ".".
    return member ? MEMBER_MARK + member->toUtf8() : QByteArray();
}

QByteArray column(sqlite3_stmt* statement, int index) {
    // SQLite gives a null pointer for an empty blob; with a length of zero that makes an empty
    // array.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return {bytes, sqlite3_column_bytes(statement, index)};
}

/// Other failures, such as a full disk or a missing right, say nothing against the file.
bool meansDamage(int result) {
    // SQLITE_ERROR is among them because preparing a statement gives it when the table lacks an
    // expected column.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

} // namespace

StoreFile::StoreFile(QString path) : m_path(std::move(path)) {}

// Defined here because the unique_ptr needs StoreCheckpointer to be a complete type when it is
// destroyed.
StoreFile::~StoreFile() = default;

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StoreFile::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::vector<StoreFile::Row> StoreFile::open() {
    std::vector<Row> rows;
    int result = connect();
    if (result == SQLITE_OK)
        result = readRows(rows);
    if (result == SQLITE_OK)
        return rows;

    // Rows read before the failure are dropped, and the file is closed before it is renamed. After
    // a failure that is not damage the file stays in place and no connection is left, so
    // transaction() answers false and the old contents are not overwritten.
    disconnect();
    if (meansDamage(result) && setAside() && connect() != SQLITE_OK)
        disconnect();
    return {};
}

bool StoreFile::transaction(const std::function<void()>& change) {
    if (!m_database || execute("BEGIN") != SQLITE_OK)
        return false;
    m_transactionFailed = false;
    change();
    if (!m_transactionFailed && execute("COMMIT") == SQLITE_OK)
        return true;
    // SQLite may have rolled back by itself already; this then fails, and its result does not
    // matter.
    execute("ROLLBACK");
    return false;
}

void StoreFile::put(const Row& row) {
    run(m_put, {row.key.toUtf8(), memberColumn(row.member), QCborValue::fromJsonValue(row.value).toCbor()});
}

void StoreFile::removeKey(const QString& key) {
    run(m_removeKey, {key.toUtf8()});
}

void StoreFile::removeMember(const QString& key, const QString& member) {
    run(m_removeMember, {key.toUtf8(), memberColumn(member)});
}

int StoreFile::connect() {
    FileSystem::makeFolders(QFileInfo(m_path).path());
    // The store's journals take its permissions.
    QFile(m_path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* database = nullptr;
    int result = sqlite3_open(m_path.toUtf8().constData(), &database);
    // sqlite3_open() usually hands out a connection even when it fails, and that one has to be
    // closed too, so it is owned before the result is looked at.
    m_database.reset(database);
    if (result == SQLITE_OK)
        result = execute(SET_UP);
    if (result == SQLITE_OK)
        result = prepare("REPLACE INTO entries (key, member, value) VALUES (?, ?, ?)", m_put);
    if (result == SQLITE_OK)
        result = prepare("DELETE FROM entries WHERE key = ?", m_removeKey);
    if (result == SQLITE_OK)
        result = prepare("DELETE FROM entries WHERE key = ? AND member = ?", m_removeMember);
    if (result == SQLITE_OK)
        m_checkpointer = std::make_unique<StoreCheckpointer>(m_database.get(), m_path);
    return result;
}

int StoreFile::readRows(std::vector<Row>& rows) {
    Statement select;
    int result = prepare("SELECT key, member, value FROM entries", select);
    if (result != SQLITE_OK)
        return result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        QCborParserError parsing;
        const QCborValue value = QCborValue::fromCbor(column(select.get(), 2), &parsing);
        // One value that cannot be decoded counts as damage to the file, so open() sets the whole
        // of it aside.
        if (parsing.error != QCborError::NoError)
            return SQLITE_CORRUPT;
        Row row{.key = QString::fromUtf8(column(select.get(), 0)), .value = value.toJsonValue()};
        // Undoes memberColumn(): ".a" gives "a", "." gives an empty name, and an empty column
        // leaves the member unset.
        if (const QByteArray member = column(select.get(), 1); !member.isEmpty())
            row.member = QString::fromUtf8(member.mid(1));
        rows.push_back(std::move(row));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void StoreFile::disconnect() {
    // The checkpointer goes first, since its destructor still uses the connection. The connection
    // goes last, because sqlite3_close() refuses while prepared statements remain.
    m_checkpointer.reset();
    m_put.reset();
    m_removeKey.reset();
    m_removeMember.reset();
    m_database.reset();
}

bool StoreFile::setAside() const {
    QString aside = m_path + ".damaged";
    // Finds a free name, as QFile::rename() does not overwrite: ".damaged", then ".damaged-2",
    // ".damaged-3" and so on.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = m_path + ".damaged-" + QString::number(number);
    // SQLite finds a log by the file's name, so one left here would lie beside the new file. There
    // may be none, so only the last rename decides the result.
    QFile::rename(m_path + "-wal", aside + "-wal");
    QFile::remove(m_path + "-shm");
    return QFile::rename(m_path, aside);
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

int StoreFile::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

void StoreFile::run(const Statement& statement, std::initializer_list<QByteArray> arguments) {
    // A failure may have rolled the transaction back, and what follows must not be committed on its own.
    if (m_transactionFailed)
        return;
    // SQLite counts parameters from 1, hence the increment before use.
    int index = 0;
    for (const QByteArray& argument : arguments)
        sqlite3_bind_blob64(statement.get(), ++index, argument.constData(), argument.size(), SQLITE_TRANSIENT);
    m_transactionFailed = sqlite3_step(statement.get()) != SQLITE_DONE;
    // Without a reset the statement could not take new arguments at the next run.
    sqlite3_reset(statement.get());
}

} // namespace gearwick
