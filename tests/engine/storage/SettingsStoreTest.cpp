/*
 * Checks the settings stores through the calls they share, then the SQLite store's behaviour on
 * disk, and last the static facade and the choice of data folder. The shared tests are typed: a
 * maker builds the store, so the same body runs against memory and against a file in a temporary
 * folder. The file tests open a store in an inner scope, let it close, damage or inspect the file,
 * and open it again to see what was really stored. Two tests fork a child that is killed while it
 * owns the store. The facade, the folder override and the environment are process-wide state, so
 * the tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteSettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder under the system's temporary path and removes it with its contents. Declare
// it before the stores that use it: locals are destroyed in reverse order, so the stores then
// close their files first.
class TempDir final {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    _path = pattern;
  }
  ~TempDir() {
    // The error_code overload reports a failed removal through ec and does not throw, which
    // matters in a destructor.
    std::error_code ec;
    fs::remove_all(_path, ec);
  }
  // A copy would remove the folder a second time, or while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return _path; }
  fs::path File() const { return _path / SETTINGS_FILE_NAME; }

 private:
  fs::path _path;
};

// Reads the bytes as they are, with no line-end translation, so that files can be compared
// exactly. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the behaviour every store shares --------------------------------------------------------------

struct MemoryStoreMaker {
  std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

// The folder is a member of the maker, so it lives as long as the maker and not just for one
// Make() call.
struct SqliteStoreMaker {
  TempDir dir;
  std::unique_ptr<SettingsStore> Make() { return std::make_unique<SqliteSettingsStore>(dir.File()); }
};

template <class Maker>
class SettingsStoreContract : public ::testing::Test {
 protected:
  // The maker stands before the store on purpose: members are built in this order and destroyed in
  // reverse, so the store closes its file before the maker's folder is removed.
  Maker maker;
  std::unique_ptr<SettingsStore> store = maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(SettingsStoreContract, StoreMakers);

// Texts that are easy to lose on the way to storage: an empty value, an empty key, UTF-8 bytes,
// quotes and SQL inside both key and value, and an embedded NUL. The NUL text passes its length,
// 3, because a plain literal would stop at "a".
const std::vector<std::pair<std::string, std::string>>& SampleTexts() {
  static const std::vector<std::pair<std::string, std::string>> texts = {
      {"empty", ""},
      {"plain", "triggered"},
      {"unicode", "caf\xC3\xA9 \xE2\x9C\x93"},
      {"with-nul", std::string("a\0b", 3)},
      {"json", R"({"Currency":{"Coin":10},"DateDict":{"date_create":"12/26/2026 7:51:03 AM"}})"},
      {"large", std::string(4096, 'x')},
      {"it's \"quoted\"'); DROP TABLE settings; --", "value'); DELETE FROM settings; --"},
      {"", "empty key"},
  };
  return texts;
}

TYPED_TEST(SettingsStoreContract, ValuesRoundTripPerType) {
  SettingsStore& store = *this->store;
  for (const auto& [key, value] : SampleTexts()) store.SetString(key, value);
  store.SetFloat("bgm", 0.35f);
  store.SetFloat("tiny", -1e-30f);
  store.SetFloat("inf", std::numeric_limits<float>::infinity());
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store.SetInt("min", INT_MIN);
  store.SetInt("max", INT_MAX);
  store.SetInt("zero", 0);
  store.Save();

  for (const auto& [key, value] : SampleTexts()) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetString(key, "default"), value) << key;
  }
  EXPECT_EQ(store.GetFloat("bgm"), 0.35f);
  EXPECT_EQ(store.GetFloat("tiny"), -1e-30f);
  EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so isnan is asked in place of EXPECT_EQ; the default of 1 shows that
  // the result came from the store.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  // The default of 9 tells a stored zero from a missing key.
  EXPECT_EQ(store.GetInt("zero", 9), 0);
}

TYPED_TEST(SettingsStoreContract, AnotherTypeOrAnAbsentKeyGivesTheDefault) {
  SettingsStore& store = *this->store;
  store.SetString("text", "5");
  store.SetFloat("float", 2.5f);
  store.SetInt("int", 3);

  // Values are not converted between types: the text "5" read as an int gives the default 7, not
  // 5, and the float 2.5 gives -1.
  EXPECT_EQ(store.GetInt("text", 7), 7);
  EXPECT_EQ(store.GetFloat("text", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("float", "d"), "d");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetString("int"), "");
  EXPECT_EQ(store.GetFloat("int", 0.25f), 0.25f);
  EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(store.GetFloat("absent"), 0.0f);
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_FALSE(store.HasKey("absent"));

  // A set replaces the type along with the value.
  store.SetInt("text", 11);
  EXPECT_EQ(store.GetInt("text"), 11);
  EXPECT_EQ(store.GetString("text", "gone"), "gone");
}

TYPED_TEST(SettingsStoreContract, DeleteKeyAndDeleteAllRemoveValues) {
  SettingsStore& store = *this->store;
  store.SetString("star_1", "triggered");
  store.SetString("star_2", "triggered");
  store.SetFloat("sfx", 1.0f);

  store.DeleteKey("star_1");
  // Deleting a key that was never set must be accepted and leave the other keys alone.
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.HasKey("star_1"));
  EXPECT_EQ(store.GetString("star_1", "none"), "none");
  EXPECT_TRUE(store.HasKey("star_2"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("star_2"));
  EXPECT_FALSE(store.HasKey("sfx"));
  // DeleteAll empties the store but does not close it, so a later set works as usual.
  store.SetInt("after", 1);
  EXPECT_EQ(store.GetInt("after"), 1);
}

// ---- the SQLite file ---------------------------------------------------------------------------------

TEST(SqliteSettingsStore, ValuesSurviveReopening) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.File());
    ASSERT_TRUE(store.IsPersistent());
    for (const auto& [key, value] : SampleTexts()) store.SetString(key, value);
    store.SetFloat("bgm", 0.8f);
    store.SetInt("count", -42);
    // One key is set first as text and then as an int; after reopening only the int may be left,
    // so no row of the old type survives beside it.
    store.SetString("replaced", "old");
    store.SetInt("replaced", 5);
    store.SetString("deleted", "x");
    store.DeleteKey("deleted");
    store.Save();
  }
  {
    SqliteSettingsStore store(dir.File());
    for (const auto& [key, value] : SampleTexts()) EXPECT_EQ(store.GetString(key, "default"), value) << key;
    EXPECT_EQ(store.GetFloat("bgm"), 0.8f);
    EXPECT_EQ(store.GetInt("count"), -42);
    EXPECT_EQ(store.GetInt("replaced"), 5);
    EXPECT_EQ(store.GetString("replaced", "default"), "default");
    EXPECT_FALSE(store.HasKey("deleted"));
    // The third opening below shows that the deletion reached the file and not only this store's
    // memory.
    store.DeleteAll();
    store.Save();
  }
  SqliteSettingsStore store(dir.File());
  EXPECT_FALSE(store.HasKey("bgm"));
  EXPECT_FALSE(store.HasKey("plain"));
}

TEST(SqliteSettingsStore, SetValuesSurviveTheProcessBeingKilled) {
  TempDir dir;
  const std::string record(4096, 'r');
  // The fork comes before any store is opened: an SQLite connection must not be carried over into
  // a child process.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SqliteSettingsStore store(dir.File());
    store.SetString("user_info", record);
    store.Save();
    store.SetInt("unsaved", 42);  // committed by the set alone
    // SIGKILL cannot be caught, so neither the store's destructor nor exit handlers run. The _exit
    // is reached only if raise fails, and then the WIFSIGNALED check below reports it.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  // Waiting first makes sure the child is gone before the parent opens the same file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  SqliteSettingsStore store(dir.File());
  ASSERT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetString("user_info"), record);
  EXPECT_EQ(store.GetInt("unsaved"), 42);
}

TEST(SqliteSettingsStore, UnusableFileKeepsValuesInMemory) {
  TempDir dir;
  // A regular file used as the parent folder means that neither the folder nor the database can be
  // created.
  fs::path blocker = dir.path() / "not-a-folder";
  std::ofstream(blocker) << "a file where a folder should be";

  // The capture starts before the store is built, since the message comes from opening it.
  LogCapture log;
  SqliteSettingsStore store(blocker / SETTINGS_FILE_NAME);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("in memory")) << log.Text();
  store.SetString("bgm", "still works");
  store.Save();
  EXPECT_EQ(store.GetString("bgm"), "still works");
  store.DeleteKey("bgm");
  EXPECT_FALSE(store.HasKey("bgm"));
}

TEST(SqliteSettingsStore, DamagedFileIsKeptAsideAndReplaced) {
  TempDir dir;
  // The text does not begin with the SQLite file header, so the file cannot be read as a database.
  const std::string garbage = "this was never an SQLite database " + std::string(200, '#');
  std::ofstream(dir.File(), std::ios::binary) << garbage;

  LogCapture log;
  {
    SqliteSettingsStore store(dir.File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("kept it as")) << log.Text();
    store.SetString("fresh", "start");
    store.Save();
  }
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // rfind with position 0 looks only at the start of the name, which makes it a "starts with"
    // test.
    if (entry.path().filename().string().rfind("settings.sqlite.damaged-", 0) == 0)
      kept.push_back(entry.path());
  }
  // An ASSERT, because kept[0] is read next and must exist.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept[0]), garbage);
  SqliteSettingsStore reopened(dir.File());
  EXPECT_EQ(reopened.GetString("fresh"), "start");
}

TEST(SqliteSettingsStore, RowsThatDoNotMatchTheirTypeAreIgnored) {
  TempDir dir;
  { SqliteSettingsStore create(dir.File()); }
  // The store opened and closed just above has created the settings table; this raw connection can
  // then insert rows that the store's own calls would not write.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
  // One good row and three bad ones: text under type int, 9999999999, which is above the largest
  // int 2147483647, and a type name the store does not know.
  const char* rows =
      "INSERT INTO settings (key, type, value) VALUES ('good', 'int', 7), ('text-as-int', 'int', 'seven'), "
      "('huge-int', 'int', 9999999999), ('odd-type', 'date', 'x')";
  EXPECT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  LogCapture log;
  SqliteSettingsStore store(dir.File());
  EXPECT_EQ(store.GetInt("good"), 7);
  for (const char* key : {"text-as-int", "huge-int", "odd-type"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    // A rejected row must also be named in the log, not dropped silently.
    EXPECT_TRUE(log.Contains(key)) << log.Text();
  }
  // The bad row is replaced by the next set of its key.
  store.SetInt("text-as-int", 8);
  // The first store is still open here, so the new value is visible to a second connection without
  // a close.
  SqliteSettingsStore reopened(dir.File());
  EXPECT_EQ(reopened.GetInt("text-as-int"), 8);
}

// Zeroes the first page of the settings table's key index: the rows still read, every write fails.
void ZeroKeyIndexPage(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // rootpage is the number of the page where the index begins in the file. Only the first index
  // found is used.
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &query, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  const long page = sqlite3_column_int(query, 0);
  sqlite3_finalize(query);
  // Moves what is in the write-ahead log into the main file and leaves that mode. Otherwise a
  // newer copy of the page in the log could hide the zeroed one.
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Opening for both reading and writing keeps the existing contents; opening for output alone
  // would empty the file.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  constexpr long PAGE_SIZE = 4096;
  // SQLite counts pages from 1, so page 3 begins at byte (3 - 1) * 4096 = 8192.
  out.seekp((page - 1) * PAGE_SIZE);
  const std::string zeros(PAGE_SIZE, '\0');
  out.write(zeros.data(), PAGE_SIZE);
}

// Lists the database files that were set aside. Their -wal and -shm companions are left out, so
// one damaged database counts once.
std::vector<fs::path> KeptAside(const fs::path& dir) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("settings.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

TEST(SqliteSettingsStore, DamageOnlyWritesWouldMeetIsFoundAtOpenAndTheReadableValuesCarryOver) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.File());
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    store.SetInt("Coin", 777);
  }
  ZeroKeyIndexPage(dir.File());

  LogCapture log;
  {
    SqliteSettingsStore store(dir.File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("quick check")) << log.Text();
    // The value comes out of the damaged file through its table rows, which the zeroed index page
    // does not touch.
    EXPECT_EQ(store.GetInt("Coin"), 777);
    // Written after the recovery, so the reopening below must find 778 in the replacement and not
    // the carried-over 777.
    store.SetInt("Coin", 778);
  }
  EXPECT_EQ(KeptAside(dir.path()).size(), 1u);
  SqliteSettingsStore reopened(dir.File());
  EXPECT_EQ(reopened.GetInt("Coin"), 778) << "the progress of the damaged session is kept";
  EXPECT_EQ(reopened.GetString("key199"), std::string(40, 'v'));
}

TEST(SqliteSettingsStore, UnwritableFolderReadsTheStoredValuesAndSaysOnceThatNothingIsSaved) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.File());
    store.SetInt("Coin", 777);
  }
  // The write-ahead log and its index cannot be made (even by root): folders stand in their place.
  for (const char* companion : {"-wal", "-shm"}) fs::create_directory(dir.File().string() + companion);

  LogCapture log;
  {
    SqliteSettingsStore store(dir.File());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("Coin"), 777);
    // The set changes only what this session sees: it reads back as 1 here, while the file still
    // gives 777 at the end.
    store.SetInt("Coin", 1);
    EXPECT_EQ(store.GetInt("Coin"), 1);
    store.Save();
  }
  // Opening, setting and saving all take place without persistence, but the message may appear
  // once only.
  EXPECT_EQ(log.Count("will not be saved"), 1) << log.Text();
  EXPECT_TRUE(KeptAside(dir.path()).empty()) << "a readable file is not damaged";
  // The two folders must go before the last opening, which needs to work normally again.
  for (const char* companion : {"-wal", "-shm"}) fs::remove(dir.File().string() + companion);
  SqliteSettingsStore reopened(dir.File());
  EXPECT_EQ(reopened.GetInt("Coin"), 777);
}

// The record text of one version: its number, then a body whose size and letters follow from it, so
// a torn or mixed write shows.
std::string RecordVersion(long version) {
  // Version 30 gives "30:" followed by 2000 + 30 = 2030 letters 'e', because 30 % 26 = 4.
  // Neighbouring versions differ in number, length and letter.
  return std::to_string(version) + ":" +
         std::string(2000 + version % 3000, static_cast<char>('a' + version % 26));
}

// Reads the number before the colon, builds the full text for it again and compares the whole. An
// empty text, as a missing key gives, has no colon and so yields no version.
std::optional<long> VersionOf(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const long version = std::stol(text.substr(0, colon));
  if (text != RecordVersion(version)) return std::nullopt;
  return version;
}

TEST(SqliteSettingsStore, EveryStartAfterAKillReadsOneOfTheWrittenVersions) {
  constexpr int KILLS = 200;
  TempDir dir;
  // The fixed seed gives the same series of waits on each run; where exactly a kill lands still
  // depends on timing.
  std::mt19937 chance(20261229);
  long committed = 0;  // the newest version the child said it had written
  {
    SqliteSettingsStore store(dir.File());
    store.SetString("user_info", RecordVersion(0));
  }
  for (int kill = 0; kill < KILLS; ++kill) {
    // The child reports through this pipe: ready[0] is the read end for the parent, ready[1] the
    // write end for the child.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child goes on right after the newest stored version, so the numbers keep rising across
    // kills.
    const long first = committed + 1;
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // With no read end left in the child, its write fails once the parent is gone, and an
      // orphaned child does not loop on.
      close(ready[0]);
      Debug::SetConsoleLevel(LogLevel::Error);
      SqliteSettingsStore store(dir.File());
      for (long version = first;; ++version) {
        store.SetString("user_info", RecordVersion(version));
        store.SetInt("version", static_cast<int>(version));
        if (version % 7 == 0) store.Save();
        const char written = 1;
        // The byte goes out only after both sets have returned, so a byte the parent reads stands
        // for a version already committed.
        if (write(ready[1], &written, 1) != 1) _exit(1);
      }
    }
    // The parent drops its copy of the write end; otherwise read would block forever if the child
    // died early, in place of reporting end of file.
    close(ready[1]);
    // Waits (reading the pipe) for a random number of committed versions, then kills the child in the
    // middle of whatever it does next.
    const int wait = std::uniform_int_distribution<int>(0, 6)(chance);
    char byte = 0;
    int acknowledged = 0;
    while (acknowledged < wait && read(ready[0], &byte, 1) == 1) ++acknowledged;
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

    LogCapture log;
    SqliteSettingsStore store(dir.File());
    ASSERT_TRUE(store.IsPersistent()) << log.Text();
    std::optional<long> version = VersionOf(store.GetString("user_info"));
    ASSERT_TRUE(version.has_value()) << "kill " << kill << ": the stored text is not a written version";
    // With 10 committed before and 3 bytes read, versions 11, 12 and 13 were reported as written,
    // so anything below 13 means a loss.
    ASSERT_GE(*version, committed + acknowledged) << "kill " << kill << ": a committed version was lost";
    ASSERT_LE(*version, committed + acknowledged + 1) << "kill " << kill;
    EXPECT_FALSE(log.Contains("damaged")) << log.Text();
    committed = *version;
  }
}

TEST(SqliteSettingsStore, TruncatedFileIsKeptAsideAndTheStoreGoesOn) {
  TempDir dir;
  {
    SqliteSettingsStore store(dir.File());
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    store.Save();
  }
  ZeroKeyIndexPage(dir.File());  // also leaves the file as one plain database file
  // Half of the file's pages are cut off, while the header at its start stays in place.
  fs::resize_file(dir.File(), fs::file_size(dir.File()) / 2);
  // Taken before the store opens the file, to compare with the copy that is set aside.
  const std::string truncated = ReadFile(dir.File());

  LogCapture log;
  {
    SqliteSettingsStore store(dir.File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("kept it as")) << log.Text();
    store.SetString("after", "kept");
  }
  ASSERT_EQ(KeptAside(dir.path()).size(), 1u);
  EXPECT_EQ(ReadFile(KeptAside(dir.path())[0]), truncated) << "the damaged file is kept as it was";
  SqliteSettingsStore reopened(dir.File());
  EXPECT_EQ(reopened.GetString("after"), "kept");
}

// ---- the facade and the data folder ----------------------------------------------------------------

TEST(PlayerPrefs, CallsGoToTheChosenStore) {
  // A null pointer selects the built-in store. It is shared by the whole process, so it is emptied
  // first and again at the end.
  PlayerPrefs::Use(nullptr);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString("where", "built-in");

  // The facade keeps a pointer to this local, as the Current() check shows, so Use(nullptr) has to
  // come before the test ends.
  MemorySettingsStore chosen;
  PlayerPrefs::Use(&chosen);
  EXPECT_FALSE(PlayerPrefs::HasKey("where"));
  PlayerPrefs::SetFloat("bgm", 0.5f);
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::Save();
  EXPECT_EQ(chosen.GetFloat("bgm"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  EXPECT_EQ(&PlayerPrefs::Current(), &chosen);

  PlayerPrefs::Use(nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("where"), "built-in");
  EXPECT_FALSE(PlayerPrefs::HasKey("bgm"));
  PlayerPrefs::DeleteAll();
}

// Sets or clears environment variables for one test and puts the old values back.
class EnvGuard final {
 public:
  explicit EnvGuard(std::vector<std::string> names) : _names(std::move(names)) {
    for (const std::string& name : _names) {
      // An unset variable is saved as nullopt and an empty one as an empty string, so that both
      // come back exactly as they were. _saved runs parallel to _names.
      const char* value = std::getenv(name.c_str());
      _saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~EnvGuard() {
    for (size_t i = 0; i < _names.size(); ++i) Set(_names[i], _saved[i]);
    // The folder override is process-wide too, so a failed assertion in a test must not leave it
    // set for the next one.
    SetDataFolderOverride({});
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  // No value removes the variable, while an empty string sets it to empty; the folder test uses
  // both.
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::string> _names;
  std::vector<std::optional<std::string>> _saved;
};

TEST(DataFolder, ResolvesInOrderAndCreatesTheFolder) {
  // Made before the first Set, since it can only put back what it read at that point.
  EnvGuard env({"PLATFORMER_DATA_DIR", "XDG_DATA_HOME", "HOME"});
  TempDir dir;
  fs::path home = dir.path() / "home";
  fs::path xdg = dir.path() / "xdg";
  fs::path explicitDir = dir.path() / "env-dir";
  fs::path overridden = dir.path() / "option" / "nested";

  // One setup per row, where the stronger source wins: the override, then PLATFORMER_DATA_DIR,
  // then XDG_DATA_HOME with "platformer" added, then .local/share/platformer under HOME. An empty
  // PLATFORMER_DATA_DIR counts as unset, and a relative XDG_DATA_HOME is passed over.
  struct Case {
    std::optional<std::string> dataDir;
    std::optional<std::string> xdgHome;
    fs::path override;
    fs::path expected;
  };
  for (const Case& c : std::vector<Case>{
           {explicitDir.string(), xdg.string(), overridden, overridden},
           {explicitDir.string(), xdg.string(), {}, explicitDir},
           {std::string(), xdg.string(), {}, xdg / "platformer"},
           {std::nullopt, xdg.string(), {}, xdg / "platformer"},
           {std::nullopt, std::string("relative/xdg"), {}, home / ".local" / "share" / "platformer"},
           {std::nullopt, std::nullopt, {}, home / ".local" / "share" / "platformer"},
       }) {
    EnvGuard::Set("PLATFORMER_DATA_DIR", c.dataDir);
    EnvGuard::Set("XDG_DATA_HOME", c.xdgHome);
    EnvGuard::Set("HOME", home.string());
    SetDataFolderOverride(c.override);
    EXPECT_EQ(DataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    EXPECT_EQ(SettingsFilePath(), c.expected / "settings.sqlite");
  }
}

}  // namespace
}  // namespace engine
