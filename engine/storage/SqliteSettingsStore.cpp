#include "engine/storage/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* UPSERT_SQL =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DELETE_SQL = "DELETE FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM settings";
constexpr const char* SELECT_ALL_SQL = "SELECT key, type, value FROM settings";

constexpr std::string_view TYPE_STRING = "string";
constexpr std::string_view TYPE_FLOAT = "float";
constexpr std::string_view TYPE_INT = "int";

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, CloseConnection>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (data == nullptr) return {};
  return std::string(data, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs a statement that needs no parameters, stepping through any rows it returns.
int Exec(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  StatementPtr statement(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a prepared statement to completion and readies it for the next use.
int StepOnce(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The row's value, or nothing when it does not hold the type it names.
std::optional<SettingValue> DecodeRow(sqlite3_stmt* row, std::string_view type) {
  int valueType = sqlite3_column_type(row, 2);
  if (type == TYPE_STRING) return SettingValue(ColumnText(row, 2));
  if (type == TYPE_FLOAT) {
    // SQLite stores a NaN as NULL.
    if (valueType == SQLITE_NULL) return SettingValue(std::numeric_limits<float>::quiet_NaN());
    if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
      return SettingValue(static_cast<float>(sqlite3_column_double(row, 2)));
    }
    return std::nullopt;
  }
  if (type == TYPE_INT && valueType == SQLITE_INTEGER) {
    sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return SettingValue(static_cast<int>(value));
  }
  return std::nullopt;
}

bool IsDamaged(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// Renames the file and its journal companions to a free "<file>.damaged-<unix ms>" name; the new
// name of the main file, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  std::string base = file.string() + ".damaged-" + std::to_string(Clock::UnixMilliseconds());
  std::string target = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  std::filesystem::rename(file, target, ec);
  if (ec) {
    Debug::LogError("Settings: could not move the damaged file {} aside: {}", file.string(), ec.message());
    return std::nullopt;
  }
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = file.string() + companion;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, target + companion, ec);
  }
  return std::filesystem::path(target);
}

}  // namespace

struct SqliteSettingsStore::Database {
  // Declared first so that the statements are finalized before the connection closes.
  ConnectionPtr connection;
  StatementPtr upsert;
  StatementPtr remove;
  StatementPtr removeAll;

  std::string LastError() const { return sqlite3_errmsg(connection.get()); }

  // Opens the file for reading and writing and puts every stored row into `values` (rows read before
  // a failure stay there, so a damaged file gives up what it can); null on failure, with the SQLite
  // result code and message. A file whose quick check finds damage fails as SQLITE_CORRUPT.
  static std::unique_ptr<Database> Open(const std::filesystem::path& file,
                                        std::map<std::string, SettingValue, std::less<>>& values, int& code,
                                        std::string& message) {
    auto db = std::make_unique<Database>();
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db->connection.reset(raw);
    auto fail = [&](int rc) -> std::unique_ptr<Database> {
      code = rc;
      message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      return nullptr;
    };
    if (code != SQLITE_OK) return fail(code);

    // WAL commits need no fsync: a commit reaches the OS before the call returns (enough to survive
    // the process dying) and the checkpoint in Save() syncs it to the disk.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", CREATE_TABLE_SQL}) {
      if (int rc = Exec(raw, sql); rc != SQLITE_OK) return fail(rc);
    }
    auto prepare = [&](const char* sql, StatementPtr& out) {
      sqlite3_stmt* statement = nullptr;
      int rc = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
      out.reset(statement);
      return rc;
    };
    for (auto [sql, out] : {std::pair{UPSERT_SQL, &db->upsert}, std::pair{DELETE_SQL, &db->remove},
                            std::pair{DELETE_ALL_SQL, &db->removeAll}}) {
      if (int rc = prepare(sql, *out); rc != SQLITE_OK) return fail(rc);
    }
    if (int rc = ReadRows(raw, file, values); rc != SQLITE_OK) return fail(rc);
    // Damage that only writes would meet (a zeroed index page, say) shows here, before any write.
    if (std::string problem = QuickCheck(raw); !problem.empty()) {
      code = SQLITE_CORRUPT;
      message = "quick check: " + LogExcerpt(problem);
      return nullptr;
    }
    return db;
  }

  // Reads the rows of a file that cannot be written (its folder is read-only, say): through a normal
  // read-only connection, else as an unchanging file. False when neither can read it.
  static bool ReadOnly(const std::filesystem::path& file,
                       std::map<std::string, SettingValue, std::less<>>& values, std::string& message) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      message = "no settings file to read";
      return false;
    }
    const std::string uri = "file:" + EscapeUriPath(file.string());
    for (const std::string& name : {uri + "?mode=ro", uri + "?immutable=1"}) {
      sqlite3* raw = nullptr;
      int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      ConnectionPtr connection(raw);
      std::map<std::string, SettingValue, std::less<>> read;
      if (rc == SQLITE_OK) rc = ReadRows(raw, file, read);
      if (rc == SQLITE_OK) {
        values = std::move(read);
        return true;
      }
      message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    }
    return false;
  }

 private:
  static std::string EscapeUriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        constexpr const char* HEX = "0123456789ABCDEF";
        out += '%';
        out += HEX[static_cast<unsigned char>(c) >> 4];
        out += HEX[static_cast<unsigned char>(c) & 0xf];
      } else {
        out += c;
      }
    }
    return out;
  }

  static int ReadRows(sqlite3* raw, const std::filesystem::path& file,
                      std::map<std::string, SettingValue, std::less<>>& values) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(raw, SELECT_ALL_SQL, -1, &statement, nullptr);
    StatementPtr select(statement);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
      std::string key = ColumnText(select.get(), 0);
      std::string type = ColumnText(select.get(), 1);
      if (auto value = DecodeRow(select.get(), type)) {
        values.insert_or_assign(std::move(key), std::move(*value));
      } else {
        // Left in the file untouched; a later Set of the key replaces it.
        Debug::LogWarning("Settings: {}: key \"{}\" holds no valid {} value; ignored", file.string(), key,
                          type.empty() ? "typed" : type);
      }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // The quick check's first finding, or "" for a sound file.
  static std::string QuickCheck(sqlite3* raw) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA quick_check(1)", -1, &statement, nullptr) != SQLITE_OK) {
      return sqlite3_errmsg(raw);
    }
    StatementPtr check(statement);
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqlite3_errmsg(raw);
    std::string result = ColumnText(check.get(), 0);
    return result == "ok" ? std::string() : result;
  }
};

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : _path(std::move(file)) { Open(); }

SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::Open() {
  std::error_code ec;
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);

  int code = SQLITE_OK;
  std::string message;
  _values.clear();
  _db = Database::Open(_path, _values, code, message);
  if (!_db && IsDamaged(code)) {
    ReplaceDamagedFile(message);
    return;
  }
  if (_db) return;
  _values.clear();
  std::string readMessage;
  if (Database::ReadOnly(_path, _values, readMessage)) {
    _readOnly = true;
    Debug::LogError(
        "Settings: {} can be read but not written ({}); the stored values are used, but progress made "
        "in this run will not be saved",
        _path.string(), message);
    return;
  }
  Debug::LogError("Settings: cannot use {} ({}); settings are kept in memory for this run only",
                  _path.string(), message);
}

void SqliteSettingsStore::ReplaceDamagedFile(const std::string& reason) {
  // What could be read goes into the new file; the damaged one is kept, never deleted.
  std::map<std::string, SettingValue, std::less<>> salvaged = std::move(_values);
  _values.clear();
  _db.reset();
  auto aside = MoveAside(_path);
  if (!aside) {
    _values = std::move(salvaged);
    Debug::LogError("Settings: {} is damaged ({}); settings are kept in memory for this run only",
                    _path.string(), reason);
    return;
  }
  int code = SQLITE_OK;
  std::string message;
  _db = Database::Open(_path, _values, code, message);
  Debug::LogError(
      "Settings: {} is not a readable settings file ({}); kept it as {} and started a new one "
      "with the {} value(s) that could be read",
      _path.string(), reason, aside->string(), salvaged.size());
  if (!_db) {
    Debug::LogError("Settings: cannot use {} ({}); settings are kept in memory for this run only",
                    _path.string(), message);
  }
  for (auto& [key, value] : salvaged) Write(key, std::move(value));
}

bool SqliteSettingsStore::Persist(int rc, std::string_view what, std::string_view key) {
  if (rc == SQLITE_OK) return true;
  if (IsDamaged(rc)) {
    // Damage met on writing is handled as damage met at open: every cached value moves to a new file.
    ReplaceDamagedFile(_db ? _db->LastError() : std::string(sqlite3_errstr(rc)));
    return false;
  }
  Debug::LogError("Settings: could not {} key \"{}\" in {}: {}", what, key, _path.string(),
                  _db ? _db->LastError() : std::string(sqlite3_errstr(rc)));
  return false;
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::optional<SettingValue> SqliteSettingsStore::Read(std::string_view key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

void SqliteSettingsStore::Write(std::string_view key, SettingValue value) {
  // The cached value stands even when the write fails, so the game reads what it set.
  auto it = _values.find(key);
  if (it == _values.end()) {
    it = _values.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  if (!_db) return;
  sqlite3_stmt* statement = _db->upsert.get();
  BindText(statement, 1, key);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          BindText(statement, 2, TYPE_STRING);
          BindText(statement, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
          BindText(statement, 2, TYPE_FLOAT);
          sqlite3_bind_double(statement, 3, static_cast<double>(v));
        } else {
          BindText(statement, 2, TYPE_INT);
          sqlite3_bind_int(statement, 3, v);
        }
      },
      it->second);
  _unsaved = true;
  Persist(StepOnce(statement), "write", key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
  // Also reaches a row that was ignored when loading.
  if (!_db) return;
  BindText(_db->remove.get(), 1, key);
  _unsaved = true;
  Persist(StepOnce(_db->remove.get()), "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
  _values.clear();
  if (!_db) return;
  _unsaved = true;
  Persist(StepOnce(_db->removeAll.get()), "clear", "*");
}

void SqliteSettingsStore::Save() {
  if (!_db || !_unsaved) return;
  // The checkpoint syncs the log and then the database file.
  int rc =
      sqlite3_wal_checkpoint_v2(_db->connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Debug::LogError("Settings: could not make {} durable: {}", _path.string(), _db->LastError());
    return;
  }
  _unsaved = false;
}

}  // namespace engine
