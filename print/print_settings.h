// PrintSettings: what the print dialog remembers between openings, kept in
// the per-user settings store (platform/settings_store.h) under the value
// names below. Yes/no values are stored as the texts "真" and "假"; only
// "真" reads as yes. Line style, digits, separators, font and computed
// columns are deliberately not kept.
//
// The dialog turns its controls into this record and back
// (print_setup_window.cpp); the preview command saves through
// SavePrintSettingsOf / the store functions here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace print {

struct PrintSettings {
  std::string title;        // 标题
  std::string header;       // 页眉, unsplit
  std::string footer;       // 页脚, unsplit
  std::string remark;       // 备注
  int32_t pageNumberPosition = 0;  // 页号位置: selected index, -1 for none
  int32_t paper = 0;               // 纸张: selected index, -1 for none
  std::string fontSize;     // 字体大小, as typed
  std::string rowsPerPage;  // 每页行数 (control 行数), as typed
  bool serialNumbers = false;  // 增加序号
  int32_t orientation = 0;     // 纸张方向: 0 portrait, anything else landscape
  bool centred = false;        // 居中打印
  bool defaultColours = false;  // 默认色
  bool builtInColours = false;  // 自配色
  bool customRows = false;      // 自定义行
  bool customColumns = false;   // 自定义列
  // 0x00BBGGRR colours: 行标 奇行 偶行 列标 奇列 偶列.
  int32_t rowTitleColour = 0;
  int32_t oddRowColour = 0;
  int32_t evenRowColour = 0;
  int32_t columnTitleColour = 0;
  int32_t oddColumnColour = 0;
  int32_t evenColumnColour = 0;
  // Kept since the whole result prints: a file without it prints the whole.
  bool currentPageOnly = false;  // 只打印当前页
  // The totals choice, so that a print need not start by choosing again; a
  // file without them prints no totals.
  int32_t totals = 0;            // 合计方式: 0 不打印, 1 打印合计, 2 打印统计
  std::string statisticColumns;  // 统计列: the ticked titles, one a line
  // The line under the title saying what the report shows is printed unless
  // the user turned it off; kept the other way round so that a file without
  // the value, like first use, prints it.
  bool noSubjectLine = false;  // 不注明统计范围
};

inline constexpr const char* kYes = "真";
inline constexpr const char* kNo = "假";

// What the store gives: the saved settings when the stored ID is 1, nothing
// otherwise (first use, the user's last preview unticked 保存配置, or a
// store that cannot be read); and what was wrong with the store (a damaged
// or unreadable file, named), for the caller to warn about.
struct LoadedPrintSettings {
  std::optional<PrintSettings> settings;
  std::optional<platform::Error> problem;
};
LoadedPrintSettings LoadPrintSettings();

// ID = 1 followed by every value in the order of the fields above, except
// that 居中打印 comes before 纸张方向 (the order a registry write takes).
std::vector<platform::SettingValue> SavedValuesOf(const PrintSettings& settings);

// With what the store says of a damaged file it kept a copy of
// (platform/settings_store.h StoreSettings), for the caller to show.
platform::Result<platform::SavedSettings> SavePrintSettings(const PrintSettings& settings);

// Only ID = 0: later openings load nothing, the older values stay stored.
platform::Result<platform::SavedSettings> DisableSavedPrintSettings();

}  // namespace print
