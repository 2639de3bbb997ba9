#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gearwick {

class StoreCheckpointer;

/// The SQLite file behind a KeyValueStore: one row for each value, and one for each member of an object.
class StoreFile {
public:
    struct Row {
        QString key;
        /// Nothing in the row of the value itself.
        std::optional<QString> member;
        QJsonValue value;
    };

    explicit StoreFile(QString path);
    ~StoreFile();

    /// Opens or creates the file and gives its rows. A damaged file is renamed, and an empty one takes its place.
    std::vector<Row> open();

    /// Makes all the changes of `change`, or none.
    [[nodiscard]] bool transaction(const std::function<void()>& change);
    void put(const Row& row);
    void removeKey(const QString& key);
    void removeMember(const QString& key, const QString& member);

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    int connect();
    int readRows(std::vector<Row>& rows);
    void disconnect();
    [[nodiscard]] bool setAside() const;
    int execute(const char* sql);
    int prepare(const char* sql, Statement& statement);
    void run(const Statement& statement, std::initializer_list<QByteArray> arguments);

    QString m_path;
    std::unique_ptr<sqlite3, Close> m_database;
    Statement m_put;
    Statement m_removeKey;
    Statement m_removeMember;
    /// Goes before the connection that it serves.
    std::unique_ptr<StoreCheckpointer> m_checkpointer;
    bool m_transactionFailed = false;
};

} // namespace gearwick
