/*
 * Tests the settings file through its public calls, StoreSettings and LoadSettings, and by writing
 * raw bytes in its place. The fixture points an environment variable at a fresh temporary
 * directory, which both calls then use, so it must be set before either one runs. The tests cover
 * round trips, merging of later writes, damaged or truncated files, a writer killed halfway, and
 * places that cannot be read or written. Loading is lenient and reports trouble through problem(),
 * while storing either succeeds, perhaps with a notice, or returns an error.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using platform::LoadSettings;
using platform::SettingValue;
using platform::StoreSettings;

namespace {

// Each test gets its own settings directory through STOCKTAKE_SETTINGS_DIR.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a pointer
  // to a literal.
  void SetUp() override {
    char pattern[] = "/tmp/settings_store_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    setenv("STOCKTAKE_SETTINGS_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("STOCKTAKE_SETTINGS_DIR");
    fs::remove_all(dir_);
  }
  fs::path File() const { return dir_ / "打印设置.conf"; }
  std::string ReadRaw() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  // Bypasses StoreSettings to plant any content. The temporary stream is closed at the end of the
  // statement, so the bytes are in the file before the next load.
  void WriteRaw(const std::string& content) const {
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << content;
  }

  fs::path dir_;
};

// Covers what a format of tab-separated lines could confuse: real line breaks and tabs inside a
// text, a backslash followed by the letter t that must not come back as a tab, a negative number
// and an empty text.
const std::vector<SettingValue> kSample = {
    {"ID", 1},
    {"标题", std::string("盘点表")},
    {"备注", std::string("第一行\n第二行\\t 仍是文字\r\n\t缩进")},
    {"纸张方向", -1},
    {"行标", 0x00FFFFFF},
    {"增加序号", std::string("真")},
    {"页眉", std::string("")},
};

TEST_F(SettingsStoreTest, NothingStoredReadsAsZeroAndEmpty) {
  auto settings = LoadSettings();
  EXPECT_EQ(settings.Number("ID"), 0);
  EXPECT_EQ(settings.Text("标题"), "");
  EXPECT_FALSE(settings.Has("ID"));
}

TEST_F(SettingsStoreTest, RoundTripsNumbersAndTextsOfEveryShape) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  auto settings = LoadSettings();
  EXPECT_EQ(settings.Number("ID"), 1);
  EXPECT_EQ(settings.Text("标题"), "盘点表");
  EXPECT_EQ(settings.Text("备注"), "第一行\n第二行\\t 仍是文字\r\n\t缩进");
  EXPECT_EQ(settings.Number("纸张方向"), -1);
  EXPECT_EQ(settings.Number("行标"), 0x00FFFFFF);
  EXPECT_EQ(settings.Text("增加序号"), "真");
  // Has() tells a stored empty text from a name that was never stored; Text() gives "" for both.
  EXPECT_TRUE(settings.Has("页眉"));
  EXPECT_EQ(settings.Text("页眉"), "");
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreTest, ValueOfTheOtherTypeReadsAsZeroOrEmpty) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  auto settings = LoadSettings();
  EXPECT_EQ(settings.Number("标题"), 0);
  EXPECT_EQ(settings.Text("ID"), "");
}

TEST_F(SettingsStoreTest, LaterWriteChangesOnlyTheValuesItNames) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  // The list names only ID, so the store must merge with what the file already holds instead of
  // replacing it.
  ASSERT_TRUE(StoreSettings({{"ID", 0}}).ok());
  auto settings = LoadSettings();
  EXPECT_EQ(settings.Number("ID"), 0);
  EXPECT_EQ(settings.Text("标题"), "盘点表");
  // A value may change its type; the last write wins.
  ASSERT_TRUE(StoreSettings({{"标题", 7}, {"标题", std::string("新")}}).ok());
  // The call above names the same setting twice, first as 7 and then as a text. Entries apply in
  // order, so the text remains.
  EXPECT_EQ(LoadSettings().Text("标题"), "新");
}

TEST_F(SettingsStoreTest, FileCutOffAnywhereReadsAsNoSettings) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  const std::string whole = ReadRaw();
  // Without this check, a very short file would let the loop below pass after trying few cuts or
  // none.
  ASSERT_GT(whole.size(), 20u);
  // Cut anywhere before its final line break (which alone may be missing).
  for (size_t length = 1; length + 1 < whole.size(); ++length) {
    WriteRaw(whole.substr(0, length));
    auto settings = LoadSettings();
    EXPECT_EQ(settings.Number("ID"), 0) << "cut at " << length;
    EXPECT_EQ(settings.Text("标题"), "") << "cut at " << length;
    ASSERT_TRUE(settings.problem().has_value()) << "cut at " << length;
    EXPECT_NE(settings.problem()->message.find("打印设置.conf"), std::string::npos);
  }
  WriteRaw(whole);
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
}

// A save over a damaged file loses nothing it could read: the old file is
// kept whole as .bak first, every whole line goes on, and the caller hears
// of it. A line cut off at the end is not taken for a value.
TEST_F(SettingsStoreTest, ASaveOverADamagedFileKeepsWhatItCanReadAndACopy) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  const std::string whole = ReadRaw();
  // Drops the closing line but keeps the line break of the last value, so all values are still
  // complete lines.
  const std::string withoutEnd = whole.substr(0, whole.rfind("end\n"));
  const struct {
    const char* what;
    std::string content;
    // The number of sample values that must survive the save. Cutting three bytes off the last
    // line takes its line break and part of its content, so that one value is lost and six of
    // seven remain.
    size_t kept;  // of kSample
  } cases[] = {
      {"no end line", withoutEnd, kSample.size()},
      {"cut in its last line", withoutEnd.substr(0, withoutEnd.size() - 3), kSample.size() - 1},
      {"no first line", whole.substr(whole.find('\n') + 1), kSample.size()},
      {"a line that does not parse", whole + "x\n", kSample.size()},
  };
  for (const auto& c : cases) {
    WriteRaw(c.content);
    // Removes the copy left by the previous case, so the one read below can only come from this
    // save.
    fs::remove(dir_ / "打印设置.conf.bak");
    EXPECT_TRUE(LoadSettings().problem().has_value()) << c.what;
    const auto stored = StoreSettings({{"盘点_类别", 2}});
    ASSERT_TRUE(stored.ok()) << c.what;
    std::ifstream bak(dir_ / "打印设置.conf.bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bak), {}), c.content) << c.what;
    ASSERT_TRUE(stored->notice) << c.what;
    EXPECT_NE(stored->notice->find("已备份为 " + (dir_ / "打印设置.conf.bak").string()), std::string::npos)
        << *stored->notice;
    const auto read = LoadSettings();
    // The save has written a complete file again, so the problem reported before it must be gone.
    EXPECT_FALSE(read.problem().has_value()) << c.what;
    EXPECT_EQ(read.Number("盘点_类别"), 2) << c.what;
    size_t kept = 0;
    // Has() is asked first so that at() is never called for a missing name. Each match adds one,
    // and comparing the data checks the type as well as the value.
    for (const SettingValue& v : kSample) kept += read.Has(v.name) && read.Values().at(v.name) == v.data;
    EXPECT_EQ(kept, c.kept) << c.what;
  }
  // Too large to be ours, it could be copied only in part: left alone.
  const std::string huge(5 * 1024 * 1024, 'x');
  WriteRaw(huge);
  // The store must refuse outright here; the next check shows that the old bytes stay as they
  // were.
  EXPECT_FALSE(StoreSettings({{"盘点_类别", 2}}).ok());
  EXPECT_EQ(ReadRaw(), huge);
  fs::remove(File());
  // A whole file is no reason for a copy.
  fs::remove(dir_ / "打印设置.conf.bak");
  const auto intact = StoreSettings({{"盘点_类别", 3}});
  ASSERT_TRUE(intact.ok());
  // The streamed part is evaluated only if the expectation fails, so the notice is read only when
  // there is one.
  EXPECT_FALSE(intact->notice) << *intact->notice;
  EXPECT_FALSE(fs::exists(dir_ / "打印设置.conf.bak"));
}

TEST_F(SettingsStoreTest, GarbageReadsAsNoSettingsAndIsReplacedByTheNextStore) {
  // The first entry is given an explicit length because its leading NUL would otherwise end the
  // string at once. Three others do mention ID, but with no proper header, with another format
  // number, or without the closing line, so none of them may yield 1.
  const std::string garbage[] = {
      std::string("\x00\xff\xfe garbage \x01\n", 15),
      "ID=1\n标题=x\n",
      "stocktake-settings 2\nN\tID\t1\nend\n",
      "stocktake-settings 1\nN\tID\t1\n",
      std::string(100000, '\n'),
  };
  for (const std::string& content : garbage) {
    WriteRaw(content);
    EXPECT_EQ(LoadSettings().Number("ID"), 0);
  }
  // The file still holds the last entry, nothing but line breaks, and that must not stop a save.
  ASSERT_TRUE(StoreSettings({{"ID", 1}}).ok());
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
}

TEST_F(SettingsStoreTest, DamagedLinesInAWholeFileSkipOnlyThemselves) {
  WriteRaw(
      "stocktake-settings 1\n"
      "N\tID\t1x\n"             // not a number
      "N\t纸张\t99999999999\n"  // beyond 32 bits
      "S\t标题\t好\\\n"         // trailing lone backslash kept as it is
      "Q\t页眉\tx\n"            // unknown type
      "N\t\t3\n"                // no name
      "just words\n"
      "N\t页号位置\t4294967295\n"  // a DWORD read unsigned
      "S\t页脚\t脚\n"
      "end\n");
  auto settings = LoadSettings();
  // A number with trailing characters is dropped whole; the leading 1 is not used.
  EXPECT_EQ(settings.Number("ID"), 0);
  // A number out of range counts as absent and is not clamped to the nearest limit.
  EXPECT_EQ(settings.Number("纸张"), 0);
  EXPECT_EQ(settings.Text("标题"), "好\\");
  EXPECT_FALSE(settings.Has("页眉"));
  // 4294967295 is 0xFFFFFFFF, which as a signed 32-bit number is -1.
  EXPECT_EQ(settings.Number("页号位置"), -1);
  EXPECT_EQ(settings.Text("页脚"), "脚");
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFileOfACrashedWriteChangesNothing) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  // The leftover says ID is 0 while the real file says 1, so reading the wrong file would show at
  // once.
  std::ofstream(dir_ / ".打印设置.conf.AbC123") << "stocktake-settings 1\nN\tID\t0\n";
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
  ASSERT_TRUE(StoreSettings({{"标题", std::string("二")}}).ok());
  EXPECT_EQ(LoadSettings().Text("标题"), "二");
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
}

TEST_F(SettingsStoreTest, ProcessKilledWhileWritingLeavesWholeSettings) {
  ASSERT_TRUE(StoreSettings({{"ID", 1}, {"标题", std::string("起始")}}).ok());
  // A long text makes each save take longer, so the kill is more likely to land in the middle of
  // one.
  const std::string big(200000, 'x');
  for (int round = 0; round < 5; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it cannot return into the test framework and run the
    // remaining tests a second time.
    if (child == 0) {
      // Saves until killed; a save that fails is tried again.
      for (int i = 0;; ++i)
        if (!StoreSettings({{"ID", 1}, {"标题", "第" + std::to_string(i) + "次"}, {"备注", big}}).ok()) continue;
    }
    // The wait grows from 20 ms in the first round to 48 ms in the fifth, so the kills fall at
    // different moments.
    usleep(20000 + 7000 * round);
    kill(child, SIGKILL);
    // Reaps the child and makes sure it is gone before the file is read.
    waitpid(child, nullptr, 0);
    auto settings = LoadSettings();
    EXPECT_EQ(settings.Number("ID"), 1) << "round " << round;
    const std::string title = settings.Text("标题");
    // Either no save of a child got through, or the title is a complete one. The two characters
    // around the number take three bytes each in UTF-8, so with at least one digit the title is
    // longer than six bytes.
    EXPECT_TRUE(title == "起始" || (title.rfind("第", 0) == 0 && title.size() > 6)) << title;
  }
}

TEST_F(SettingsStoreTest, UnwritableLocationReportsAnErrorAndKeepsTheOldValues) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  // The file's place taken by a directory: the rename cannot replace it.
  fs::path blocked = dir_ / "blocked";
  fs::create_directories(blocked / "打印设置.conf");
  setenv("STOCKTAKE_SETTINGS_DIR", blocked.c_str(), 1);
  auto result = StoreSettings({{"ID", 0}});
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().code, platform::ErrorCode::kIo);
  EXPECT_FALSE(result.error().message.empty());
  // The only entry left is the blocking directory itself, so the failed save has removed its
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(blocked), fs::directory_iterator()), 1);
  // A location below a plain file cannot be created at all.
  std::ofstream(dir_ / "plain") << "x";
  setenv("STOCKTAKE_SETTINGS_DIR", (dir_ / "plain" / "sub").c_str(), 1);
  EXPECT_FALSE(StoreSettings({{"ID", 0}}).ok());
  // Points back at the first directory, whose values the failed saves must not have touched.
  setenv("STOCKTAKE_SETTINGS_DIR", dir_.c_str(), 1);
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
}

TEST_F(SettingsStoreTest, WithoutTheOverrideTheFileLivesUnderTheXdgConfigDirectory) {
  unsetenv("STOCKTAKE_SETTINGS_DIR");
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because changing the environment may invalidate the pointer getenv returned.
  std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  ASSERT_TRUE(StoreSettings({{"ID", 1}}).ok());
  EXPECT_TRUE(fs::exists(dir_ / "config" / "stocktake" / "打印设置.conf"));
  EXPECT_EQ(platform::SettingsLocation(), (dir_ / "config" / "stocktake" / "打印设置.conf").string());
  EXPECT_EQ(LoadSettings().Number("ID"), 1);
  // A variable that was unset before must be unset again, since setting it to "" would not be the
  // same state.
  if (oldXdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

// What cannot be read is never written over, and says why, naming the file:
// a file whose reading fails, and a FIFO in the file's place (which must
// not hang the program either).
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNamedAndNeverOverwritten) {
  ASSERT_TRUE(StoreSettings(kSample).ok());
  // make puts the obstacle in the file's place, and intact tells afterwards whether the store left
  // it alone.
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<bool()> intact;
  };
  const std::string saved = ReadRaw();
  std::vector<Case> cases;
  if (geteuid() != 0) {
    // intact gives the permissions back before comparing, as ReadRaw could not open the file
    // otherwise. It must therefore run after the load and store checks.
    cases.push_back({"no read permission", [&] { fs::permissions(File(), fs::perms::none); },
                     [&] { fs::permissions(File(), fs::perms::owner_all); return ReadRaw() == saved; }});
  } else {
    // Root reads past permissions; a file whose read fails stands in for it.
    cases.push_back({"read error", [&] { fs::remove(File()); fs::create_symlink("/proc/self/mem", File()); },
                     [&] { return fs::is_symlink(File()) && fs::read_symlink(File()) == "/proc/self/mem"; }});
  }
  // Opening a FIFO for reading normally blocks until a writer appears, which is how a careless
  // load would hang.
  cases.push_back({"FIFO", [&] { fs::remove(File()); ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); },
                   [&] { return fs::is_fifo(File()); }});
  for (const Case& c : cases) {
    c.make();
    const platform::StoredSettings read = LoadSettings();
    ASSERT_TRUE(read.problem().has_value()) << c.what;
    EXPECT_EQ(read.problem()->code, platform::ErrorCode::kIo) << c.what;
    EXPECT_NE(read.problem()->message.find(File().string()), std::string::npos) << read.problem()->message;
    const auto store = StoreSettings({{"ID", 0}});
    ASSERT_FALSE(store.ok()) << c.what;
    EXPECT_NE(store.error().message.find(File().string()), std::string::npos) << store.error().message;
    EXPECT_TRUE(c.intact()) << c.what;
    // The obstacle has to go before the rewrite: opening it for writing would follow the link or
    // wait on the FIFO.
    fs::remove(File());
    WriteRaw(saved);
  }
}

}  // namespace
