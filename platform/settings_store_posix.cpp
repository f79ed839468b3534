// The settings file. Format (UTF-8, one value a line, fields split by a tab):
//
//   stocktake-settings 1
//   N<TAB>name<TAB>decimal number
//   S<TAB>name<TAB>text, with \\ \n \r \t written as two characters
//   end
//
// The closing "end" line tells a whole file from one cut off by a full disk
// or a copy gone wrong; such a file, or one without the first line, holds
// no values to use, though a save over it keeps every whole line it can
// read (and the old file as .bak). A line that does not parse is skipped on
// its own. Lines
// may end in CR LF (a file edited elsewhere), the last one without either.
// Each of these is a problem named in the result.
#include "platform/settings_store.h"
#include "platform/system_error.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_replacement.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "stocktake-settings 1";
constexpr std::string_view kEnd = "end";
constexpr const char* kFileName = "打印设置.conf";
// Far more than the dialog ever writes; anything bigger is not ours.
constexpr off_t kMaxFileSize = 4 * 1024 * 1024;

using ValueMap = std::map<std::string, SettingData, std::less<>>;

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

std::string SettingsDirectory() {
  if (const char* dir = std::getenv("STOCKTAKE_SETTINGS_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/')
    return std::string(xdg) + "/stocktake";
  std::string home = HomeDirectory();
  if (home.empty()) return {};
  return home + "/.config/stocktake";
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    char next = text[++i];
    switch (next) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: out += next;  // "\\" and anything unknown: the character itself
    }
  }
  return out;
}

// A DWORD may come back as its unsigned reading; both land in 32 bits.
std::optional<int32_t> ParseNumber(std::string_view text) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < INT32_MIN || value > static_cast<long long>(UINT32_MAX)) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

struct Parsed {
  ValueMap values;
  bool damaged = false;
};

// A file is used only whole: its first line ours, its last "end". For a
// save over a damaged file (`salvage`), every whole line that parses is
// kept all the same, so that nothing readable is lost; a last line without
// its line break may be cut off and is not.
Parsed Parse(std::string_view content, bool salvage = false) {
  Parsed parsed;
  std::vector<std::string_view> lines;
  size_t start = 0;
  bool lastCut = false;
  while (start < content.size()) {
    size_t newline = content.find('\n', start);
    lastCut = newline == std::string_view::npos;
    if (lastCut) newline = content.size();
    std::string_view line = content.substr(start, newline - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = newline + 1;
  }
  const bool headed = !lines.empty() && lines.front() == kHeader;
  const bool ended = lines.size() >= 2 && lines.back() == kEnd;
  if (!headed || !ended) {
    parsed.damaged = true;
    if (!salvage) return parsed;
  }
  const size_t first = headed ? 1 : 0;
  const size_t last = ended ? lines.size() - 1 : lines.size() - (lastCut ? 1 : 0);
  for (size_t i = first; i < last; ++i) {
    std::string_view line = lines[i];
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == 1 ? line.find('\t', tab1 + 1) : std::string_view::npos;
    std::string name =
        tab2 == std::string_view::npos ? std::string() : Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
    if (name.empty()) {
      parsed.damaged = true;
    } else if (line[0] == 'N') {
      const std::optional<int32_t> number = ParseNumber(line.substr(tab2 + 1));
      if (number) parsed.values[name] = *number;
      else parsed.damaged = true;
    } else if (line[0] == 'S') {
      parsed.values[name] = Unescape(line.substr(tab2 + 1));
    } else {
      parsed.damaged = true;
    }
  }
  return parsed;
}

std::string Serialise(const ValueMap& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [name, data] : values) {
    if (const int32_t* number = std::get_if<int32_t>(&data)) {
      out += "N\t" + Escape(name) + '\t' + std::to_string(*number) + '\n';
    } else {
      out += "S\t" + Escape(name) + '\t' + Escape(std::get<std::string>(data)) + '\n';
    }
  }
  out += kEnd;
  out += '\n';
  return out;
}

Error CannotRead(const std::string& path) {
  return Error::Io(STOCKTAKE_TR("无法读取设置文件“%1”：%2").With(path, LastSystemError(FileAccess::kRead)));
}

// The file's bytes, or what kept them from being read. A missing file is
// no problem: nothing was saved yet (`exists` false).
struct FileContent {
  bool exists = false;
  std::string bytes;
  std::optional<Error> problem;  // kIo: the file could not be read
};

FileContent ReadContent(const std::string& path) {
  FileContent file;
  // Not blocking: a FIFO in the file's place must not hang the program.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) file.problem = CannotRead(path);
    return file;
  }
  file.exists = true;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    file.problem = CannotRead(path);
  } else if (!S_ISREG(info.st_mode)) {
    file.problem = Error::Io(STOCKTAKE_TR("设置文件“%1”不是普通文件，没有读取").With(path));
  } else {
    char buffer[8192];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && file.bytes.size() <= size_t(kMaxFileSize))
      file.bytes.append(buffer, size_t(got));
    if (got < 0) file.problem = CannotRead(path);
  }
  close(fd);
  return file;
}

Error Damaged(const std::string& path) {
  return Error::InvalidInput(STOCKTAKE_TR("设置文件“%1”已损坏，其中无法识别的内容没有使用").With(path));
}

StoredSettings ReadFile(const std::string& path) {
  FileContent file = ReadContent(path);
  if (file.problem) return StoredSettings({}, std::move(file.problem));
  if (!file.exists) return {};
  Parsed parsed = file.bytes.size() > size_t(kMaxFileSize) ? Parsed{{}, true} : Parse(file.bytes);
  std::optional<Error> problem;
  if (parsed.damaged) problem = Damaged(path);
  return StoredSettings(std::move(parsed.values), std::move(problem));
}

// mkdir -p, private to the user for directories it creates.
Status MakeDirectories(const std::string& dir) {
  for (size_t slash = 1; slash <= dir.size(); ++slash) {
    if (slash != dir.size() && dir[slash] != '/') continue;
    std::string part = dir.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return Error::Io("无法创建目录 " + part + ": " + std::strerror(errno));
  }
  return Status::Ok();
}

}  // namespace

std::string SettingsLocation() {
  std::string dir = SettingsDirectory();
  return dir.empty() ? std::string() : dir + "/" + kFileName;
}

StoredSettings LoadSettings() {
  std::string path = SettingsLocation();
  if (path.empty()) return {};
  return ReadFile(path);
}

Result<SavedSettings> StoreSettings(const std::vector<SettingValue>& values) {
  std::string dir = SettingsDirectory();
  if (dir.empty()) return Error::Io(STOCKTAKE_TR("找不到用户目录，无法保存设置"));
  if (Status made = MakeDirectories(dir); !made) return made.error();
  std::string path = dir + "/" + kFileName;

  // Settings that cannot be read are not written over: they would be lost.
  FileContent old = ReadContent(path);
  if (old.problem) return *old.problem;
  SavedSettings saved;
  // Read only in part, it could be copied only in part: left as it is.
  if (old.bytes.size() > size_t(kMaxFileSize))
    return Error::Io("设置文件 " + path + " 过大，不是本程序的设置文件，未覆盖");
  Parsed parsed = Parse(old.bytes, true);
  if (old.exists && parsed.damaged) {
    // What was there stays beside the new file, whole, before anything is
    // written over it; what could be read goes on in the new one.
    const std::string backup = path + ".bak";
    if (Status kept = ReplaceFileContent(backup, old.bytes, /*privateToUser=*/true); !kept) return kept.error();
    saved.notice = "设置文件 " + path + " 已损坏：原文件已备份为 " + backup + "，能读出的 " +
                   std::to_string(parsed.values.size()) + " 项设置已保留";
  }
  ValueMap merged = std::move(parsed.values);
  for (const SettingValue& value : values) merged[value.name] = value.data;
  if (Status written = ReplaceFileContent(path, Serialise(merged), /*privateToUser=*/true); !written)
    return written.error();
  return saved;
}

}  // namespace platform
