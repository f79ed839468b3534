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
// Reading is tolerant: a value that is missing, of the other type or damaged
// reads as 0 or as the empty text; a file that is cut off or not ours reads
// as holding no values at all. Nothing here throws or shows anything.
//
// Names and texts are UTF-8. Plain functions, no state kept between calls:
// each Load sees what the last successful Store wrote.
#pragma once

#include <cstdint>
#include <map>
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
  explicit StoredSettings(std::map<std::string, SettingData, std::less<>> values)
      : values_(std::move(values)) {}

  // 0 when missing or stored as a text.
  int32_t Number(std::string_view name) const;
  // "" when missing or stored as a number.
  std::string Text(std::string_view name) const;
  bool Has(std::string_view name) const;

 private:
  std::map<std::string, SettingData, std::less<>> values_;
};

StoredSettings LoadSettings();

// Writes the values in the given order over the stored ones; values not
// named keep what they hold. On failure (an I/O error whose message is fit
// for the user) the previous settings are untouched.
Status StoreSettings(const std::vector<SettingValue>& values);

// Where the settings live, for messages and tests: the file's path, or the
// registry key's name on Windows.
std::string SettingsLocation();

}  // namespace platform
