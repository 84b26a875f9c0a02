#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::backend {

/// A running query. `Next()` moves to each row in turn; columns count from 0.
class Rows {
public:
    bool Next();
    int64_t Integer(int column) const;
    std::string Text(int column) const;
    Bytes Blob(int column) const;

private:
    friend class Database;

    explicit Rows(sqlite3_stmt* statement);
    void Bind(int64_t value);
    void Bind(std::string_view value);
    void Bind(ByteView value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _boundCount = 0;
};

/// The backend's SQLite file. Values reach a statement only as its "?" parameters; every failure throws.
class Database {
public:
    /// Statement text can only be a literal, so nothing from a request can become part of it.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Undoes everything done during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database* _open;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no parameters.
    void ExecuteScript(Sql script);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows = Prepare(sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    int64_t LastInsertedId() const;

private:
    Rows Prepare(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace velmora::backend
