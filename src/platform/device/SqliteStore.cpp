#include "platform/device/devices.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <list>

namespace korivan::device {
namespace {

namespace fs = std::filesystem;

constexpr int kLockWaitMs = 250;
/// Enough for the art of a crowd, each a few kilobytes.
constexpr std::size_t kOpenBlobs = 64;
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS fields (
        record TEXT NOT NULL, name TEXT NOT NULL, value, PRIMARY KEY (record, name));
)";

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// A value's kind is its SQL type; an integer is a boolean.
class Statement {
public:
    Statement(const Database& database, const char* sql) {
        isSound_ = sqlite3_prepare_v2(database.get(), sql, -1, &handle_, nullptr) == SQLITE_OK;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    /// Texts and bytes are not copied, so they must last until the statement has run.
    Statement& bind(const std::string& text) {
        return check(sqlite3_bind_text64(handle_, ++bound_, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }
    Statement& bind(const Bytes& bytes) {
        return check(bytes.empty()
                         ? sqlite3_bind_zeroblob(handle_, ++bound_, 0)
                         : sqlite3_bind_blob64(handle_, ++bound_, bytes.data(), bytes.size(), nullptr));
    }
    Statement& bind(bool flag) { return check(sqlite3_bind_int(handle_, ++bound_, flag ? 1 : 0)); }
    Statement& bind(double real) { return check(sqlite3_bind_double(handle_, ++bound_, real)); }

    bool run() { return isSound_ && sqlite3_step(handle_) == SQLITE_DONE; }
    bool nextRow() { return isSound_ && sqlite3_step(handle_) == SQLITE_ROW; }

    std::string text(int column) { return std::string(asText(bytes(column))); }
    sqlite3_int64 integer(int column) { return sqlite3_column_int64(handle_, column); }

    StoredValue value(int column) {
        switch (sqlite3_column_type(handle_, column)) {
        case SQLITE_INTEGER: {
            // A flag is written as 0 or 1; any other whole number is a number that was stored without its
            // fraction.
            const sqlite3_int64 whole = sqlite3_column_int64(handle_, column);
            if (whole == 0 || whole == 1) {
                return whole == 1;
            }
            return static_cast<double>(whole);
        }
        case SQLITE_TEXT: return text(column);
        case SQLITE_BLOB: {
            const ByteView blob = bytes(column);
            return Bytes(blob.begin(), blob.end());
        }
        default: return sqlite3_column_double(handle_, column);
        }
    }

private:
    Statement& check(int status) {
        isSound_ = isSound_ && status == SQLITE_OK;
        return *this;
    }

    ByteView bytes(int column) {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(handle_, column));
        return {data, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))};
    }

    sqlite3_stmt* handle_ = nullptr;
    int bound_ = 0;
    bool isSound_ = false;
};

class SqliteStore : public RecordStore {
public:
    explicit SqliteStore(fs::path file) : file_(std::move(file)) {
        std::error_code error;
        const bool isCut = fs::is_regular_file(file_, error) && fs::file_size(file_, error) == 0 && !error;
        open();
        rebuildIfDamaged();
        // The first opening writes the file's header, so an empty file is a store cut short, not a new one.
        if (isCut && health_ == Health::Sound) {
            health_ = Health::Rebuilt;
        }
    }

    Health health() const override { return health_; }
    std::string location() const override { return file_.string(); }

    StoredRecord read(const std::string& name) override {
        StoredRecord fields = select(name);
        return rebuildIfDamaged() ? StoredRecord() : fields;
    }

    bool write(const std::string& name, const StoredRecord& fields) override {
        return atomically([&] {
            const bool isEmptied =
                Statement(database_, "DELETE FROM fields WHERE record = ?").bind(name).run();
            return isEmptied && put(name, fields);
        });
    }

    bool update(const std::string& name, const StoredRecord& fields) override {
        return atomically([&] { return put(name, fields); });
    }

    bool removeField(const std::string& name, const std::string& field) override {
        return atomically([&] {
            return Statement(database_, "DELETE FROM fields WHERE record = ? AND name = ?")
                .bind(name)
                .bind(field)
                .run();
        });
    }

    std::optional<std::uint64_t> readPart(const std::string& name, const std::string& field,
                                          std::uint64_t offset, std::span<std::uint8_t> into) override {
        int status = SQLITE_OK;
        sqlite3_blob* blob = openBlob(name, field, status);
        if (blob == nullptr) {
            rebuildIfDamaged(status);
            return std::nullopt;
        }
        const auto size = static_cast<std::uint64_t>(sqlite3_blob_bytes(blob));
        if (offset > size || into.size() > size - offset) {
            return std::nullopt;
        }
        // Within the field, so both fit in the widths that SQLite takes.
        status = into.empty() ? SQLITE_OK
                              : sqlite3_blob_read(blob, into.data(), static_cast<int>(into.size()),
                                                  static_cast<int>(offset));
        if (status != SQLITE_OK) {
            openBlobs_.pop_front();
            rebuildIfDamaged(status);
            return std::nullopt;
        }
        return size;
    }

private:
    using Blob = std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)>;

    /// A field kept open for reading parts of it. An open field knows where its later pages lie, which
    /// reading it afresh must find by walking the pages before the part, one by one: for a part far into
    /// a file of a megabyte, forty times as long. It holds a read of the store as it was when it was opened,
    /// so all are closed before every write.
    struct OpenBlob {
        std::string record;
        std::string field;
        Blob blob;
    };

    /// The most recently read first. `status` tells why there is none.
    sqlite3_blob* openBlob(const std::string& name, const std::string& field, int& status) {
        const auto found = std::ranges::find_if(
            openBlobs_, [&](const OpenBlob& open) { return open.record == name && open.field == field; });
        if (found != openBlobs_.end()) {
            openBlobs_.splice(openBlobs_.begin(), openBlobs_, found);
            return openBlobs_.front().blob.get();
        }
        // Opened while the row is still being read, so that the row found is the row opened.
        Statement row(database_,
                      "SELECT rowid FROM fields WHERE record = ? AND name = ? AND typeof(value) = 'blob'");
        if (!row.bind(name).bind(field).nextRow()) {
            status = sqlite3_errcode(database_.get());
            return nullptr;
        }
        sqlite3_blob* handle = nullptr;
        status = sqlite3_blob_open(database_.get(), "main", "fields", "value", row.integer(0), 0, &handle);
        Blob blob(handle, sqlite3_blob_close);
        if (status != SQLITE_OK) {
            return nullptr;
        }
        openBlobs_.push_front({name, field, std::move(blob)});
        if (openBlobs_.size() > kOpenBlobs) {
            openBlobs_.pop_back();
        }
        return openBlobs_.front().blob.get();
    }

    /// If this fails, so does every statement.
    void open() {
        sqlite3* handle = nullptr;
        int status = sqlite3_open(file_.c_str(), &handle);
        database_.reset(handle);
        if (status == SQLITE_OK) {
            sqlite3_busy_timeout(handle, kLockWaitMs);
            status = sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr);
        }
        // A damaged file is made anew; one that cannot be opened at all, such as a folder, stays so.
        if (status != SQLITE_OK && !isDamaged(status)) {
            health_ = Health::Unusable;
        }
    }

    static bool isDamaged(int status) { return status == SQLITE_NOTADB || status == SQLITE_CORRUPT; }

    /// Goes by the last statement. Nothing in the store is irreplaceable, and a damaged one would stay so.
    bool rebuildIfDamaged() { return rebuildIfDamaged(sqlite3_errcode(database_.get())); }

    bool rebuildIfDamaged(int status) {
        if (!isDamaged(status) || health_ == Health::Unusable) {
            return false;
        }
        openBlobs_.clear();
        database_.reset();
        std::ofstream(file_, std::ios::trunc).close();
        health_ = Health::Rebuilt;
        open();
        return true;
    }

    StoredRecord select(const std::string& name) {
        StoredRecord fields;
        Statement rows(database_, "SELECT name, value FROM fields WHERE record = ?");
        rows.bind(name);
        while (rows.nextRow()) {
            fields.emplace(rows.text(0), rows.value(1));
        }
        return fields;
    }

    bool put(const std::string& name, const StoredRecord& fields) {
        for (const auto& [field, value] : fields) {
            Statement insert(database_, "INSERT OR REPLACE INTO fields VALUES (?, ?, ?)");
            insert.bind(name).bind(field);
            std::visit([&](const auto& held) { insert.bind(held); }, value);
            if (!insert.run()) {
                return false;
            }
        }
        return true;
    }

    bool run(const char* sql) { return Statement(database_, sql).run(); }

    template <class Work>
    bool atomically(Work work) {
        openBlobs_.clear();
        const auto commit = [&] { return run("BEGIN IMMEDIATE") && work() && run("COMMIT"); };
        if (commit() || (rebuildIfDamaged() && commit())) {
            return true;
        }
        run("ROLLBACK");
        return false;
    }

    fs::path file_;
    Health health_ = Health::Sound;
    Database database_{nullptr, sqlite3_close};
    /// Closed before the database.
    std::list<OpenBlob> openBlobs_;
};

} // namespace

Ref<RecordStore> openStore(const fs::path& file) {
    return make<SqliteStore>(file);
}

} // namespace korivan::device
