// The per-user settings store of the print dialog (the "registry" of the
// host's home platform): named values, each a 32-bit number or a text.
//
// Windows: the current user's key software\打印设置, numbers as REG_DWORD,
// texts as REG_SZ. Elsewhere: one UTF-8 file per user,
//   $STOCKTAKE_SETTINGS_DIR/打印设置.conf            when that variable is set,
//   ${XDG_CONFIG_HOME:-~/.config}/stocktake/打印设置.conf otherwise,
// rewritten as a whole into a temporary file of the same directory, synced
// and renamed over the old one, so a crash at any point leaves either the old
// or the new settings, never a mixture or nothing.
//
// Reading is tolerant of what it can make sense of: a value that is missing
// or of the other type reads as 0 or as the empty text. What it cannot read
// is said, never hidden: a file that cannot be opened, is not a regular file
// or is damaged (cut off, not ours, lines that do not parse) gives a problem
// that names the file, and a file that cannot be read is never written over.
// Nothing here throws or shows anything; a FIFO or device in the file's
// place is never waited on.
//
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/status.h"

namespace platform {

using SettingData = std::variant<int32_t, std::string>;

struct SettingValue {
  std::string name;
  SettingData data;
};

// A snapshot of the stored values.
class StoredSettings {
 public:
  StoredSettings() = default;
  explicit StoredSettings(std::map<std::string, SettingData, std::less<>> values,
                          std::optional<Error> problem = std::nullopt)
      : values_(std::move(values)), problem_(std::move(problem)) {}

  // 0 when missing or stored as a text.
  int32_t Number(std::string_view name) const;
  // "" when missing or stored as a number.
  std::string Text(std::string_view name) const;
  bool Has(std::string_view name) const;
  const std::map<std::string, SettingData, std::less<>>& Values() const { return values_; }

  // Why some or all of the stored values could not be read, naming the
  // file; the values that could be read are there all the same.
  const std::optional<Error>& problem() const { return problem_; }

 private:
  std::map<std::string, SettingData, std::less<>> values_;
  std::optional<Error> problem_;
};

StoredSettings LoadSettings();

// Writes the values in the given order over the stored ones; values not
// named keep what they hold. On failure (an I/O error whose message is fit
// for the user) the previous settings are untouched; stored settings that
// cannot be read (see problem()) fail the save rather than be lost.
//
// A damaged file (cut off, lines that do not parse) is no reason to lose
// what it holds: the save first keeps the old file whole beside it as
// "<file>.bak", then writes every value that could still be read with the
// new ones, and the saved settings' notice says so, naming both files, for
// the caller to show. The registry has no such file.
struct SavedSettings {
  std::optional<std::string> notice;  // only when a damaged file was kept
};
Result<SavedSettings> StoreSettings(const std::vector<SettingValue>& values);

// Where the settings live, for messages and tests: the file's path, or the
// registry key's name on Windows.
std::string SettingsLocation();

}  // namespace platform
