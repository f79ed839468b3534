// The settings file. Format (UTF-8, one value a line, fields split by a tab):
//
//   stocktake-settings 1
//   N<TAB>name<TAB>decimal number
//   S<TAB>name<TAB>text, with \\ \n \r \t written as two characters
//   end
//
// The closing "end" line tells a whole file from one cut off by a full disk
// or a copy gone wrong; such a file, or one without the first line, holds
// no values for us. A line that does not parse is skipped on its own.
#include "platform/settings_store.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
bool ParseNumber(std::string_view text, int32_t& number) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < INT32_MIN || value > static_cast<long long>(UINT32_MAX)) return false;
  number = static_cast<int32_t>(static_cast<uint32_t>(value));
  return true;
}

ValueMap Parse(std::string_view content) {
  ValueMap values;
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t newline = content.find('\n', start);
    if (newline == std::string_view::npos) return {};  // last line cut off
    lines.push_back(content.substr(start, newline - start));
    start = newline + 1;
  }
  if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kEnd) return {};
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    size_t tab1 = line.find('\t');
    if (tab1 != 1) continue;
    size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    std::string name = Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
    std::string_view field = line.substr(tab2 + 1);
    if (name.empty()) continue;
    if (line[0] == 'N') {
      int32_t number = 0;
      if (ParseNumber(field, number)) values[name] = number;
    } else if (line[0] == 'S') {
      values[name] = Unescape(field);
    }
  }
  return values;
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

ValueMap ReadFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  ValueMap values;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileSize) {
    std::string content;
    char buffer[8192];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && content.size() <= size_t(kMaxFileSize))
      content.append(buffer, size_t(got));
    if (got == 0) values = Parse(content);
  }
  close(fd);
  return values;
}

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// mkdir -p, private to the user for directories it creates.
bool MakeDirectories(const std::string& dir, std::string& error) {
  for (size_t slash = 1; slash <= dir.size(); ++slash) {
    if (slash != dir.size() && dir[slash] != '/') continue;
    std::string part = dir.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = SystemError("无法创建目录", part);
      return false;
    }
  }
  return true;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t done = write(fd, data.data(), data.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(size_t(done));
  }
  return true;
}

}  // namespace

std::string SettingsLocation() {
  std::string dir = SettingsDirectory();
  return dir.empty() ? std::string() : dir + "/" + kFileName;
}

StoredSettings LoadSettings() {
  std::string path = SettingsLocation();
  if (path.empty()) return {};
  return StoredSettings(ReadFile(path));
}

Status StoreSettings(const std::vector<SettingValue>& values) {
  std::string dir = SettingsDirectory();
  if (dir.empty()) return Error::Io("找不到用户目录，无法保存设置");
  std::string error;
  if (!MakeDirectories(dir, error)) return Error::Io(error);
  std::string path = dir + "/" + kFileName;

  ValueMap merged = ReadFile(path);
  for (const SettingValue& value : values) merged[value.name] = value.data;
  std::string content = Serialise(merged);

  std::string temp = dir + "/." + kFileName + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Error::Io(SystemError("无法写入", dir));
  bool written = WriteAll(fd, content) && fsync(fd) == 0;
  if (!written) error = SystemError("无法写入", temp);
  if (close(fd) != 0 && written) {
    written = false;
    error = SystemError("无法写入", temp);
  }
  if (written && rename(temp.c_str(), path.c_str()) != 0) {
    written = false;
    error = SystemError("无法替换", path);
  }
  if (!written) {
    unlink(temp.c_str());
    return Error::Io(error);
  }
  // The rename itself reaches the disk only with the directory.
  if (int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return {};
}

}  // namespace platform
