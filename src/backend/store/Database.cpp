/*
 * Wraps one SQLite connection and its prepared statements, turning SQLite's error codes into
 * exceptions. Prepare compiles a statement into a Rows, Bind fills its parameters in order, and
 * Next then runs it one row at a time. A Transaction groups statements on the same connection and
 * rolls them back unless Commit succeeded.
 */
#include "backend/store/Database.h"

#include "engine/core/Files.h"

#include <sqlite3.h>

#include <stdexcept>

namespace velmora::backend {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

void Check(int status) {
    if (status != SQLITE_OK) {
        throw std::runtime_error(std::string("Database: ") + sqlite3_errstr(status));
    }
}

void Check(int status, sqlite3* connection) {
    if (status != SQLITE_OK) {
        throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection));
    }
}

} // namespace

Rows::Rows(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

// SQLITE_ROW and SQLITE_DONE are both successes but differ from SQLITE_OK, so they are kept from
// Check, which would throw on them. The column readers are meaningful only after this returned
// true.
bool Rows::Next() {
    const int status = sqlite3_step(_statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        Check(status, sqlite3_db_handle(_statement.get()));
    }
    return status == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    // Going through Blob keeps the full stored length, even if the text contains a zero byte.
    const Bytes bytes = Blob(column);
    return {bytes.begin(), bytes.end()};
}

Bytes Rows::Blob(int column) const {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(_statement.get(), column));
    // The bytes are copied because SQLite's pointer lasts only until the next step or the
    // statement's end. NULL gives a null pointer and size 0, hence an empty result.
    return Bytes(data, data + sqlite3_column_bytes(_statement.get(), column));
}

void Rows::Bind(int64_t value) {
    // Parameters count from 1, hence the increment before use, while the columns read above count
    // from 0.
    Check(sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
}

// SQLite takes a null address for NULL, so empty values are given one.
void Rows::Bind(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the value at once, so a temporary may be bound and be
    // gone before the first step.
    Check(sqlite3_bind_text64(_statement.get(), ++_boundCount, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(ByteView value) {
    const void* data = value.empty() ? static_cast<const void*>("") : value.data();
    Check(sqlite3_bind_blob64(_statement.get(), ++_boundCount, data, value.size(), SQLITE_TRANSIENT));
}

Database::Transaction::Transaction(Database& database) : _open(&database) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // midway through the work.
    database.ExecuteScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (_open) {
        // The result is ignored because a destructor must not throw.
        sqlite3_exec(_open->_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    _open->ExecuteScript("COMMIT");
    // Cleared only after COMMIT succeeded: if it throws, the destructor still rolls back. Commit
    // may therefore be called only once.
    _open = nullptr;
}

// sqlite3_close refuses while a statement is still open, so every Rows must be gone before its
// Database.
Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // It holds every save and the winners' addresses. SQLite would make its file open to every reader, and its
    // journals take the file's permissions; those of an older server are mended.
    Files::CreatePrivate(file);
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        Files::MakePrivate(file.string() + journal);
    }
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a handle even when opening fails, so it is owned before the check that
    // may throw.
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::ExecuteScript(Sql script) {
    Check(sqlite3_exec(_connection.get(), script.text, nullptr, nullptr, nullptr), _connection.get());
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

Rows Database::Prepare(Sql sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; several at once need ExecuteScript, which
    // binds no values and drops any rows.
    Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr), _connection.get());
    return Rows(statement);
}

} // namespace velmora::backend
