#include "print/print_settings.h"

namespace print {
namespace {

bool IsYes(const std::string& text) { return text == kYes; }
std::string YesNo(bool yes) { return yes ? kYes : kNo; }

}  // namespace

std::optional<PrintSettings> LoadPrintSettings() {
  platform::StoredSettings stored = platform::LoadSettings();
  if (stored.Number("ID") != 1) return std::nullopt;
  PrintSettings s;
  s.title = stored.Text("标题");
  s.header = stored.Text("页眉");
  s.footer = stored.Text("页脚");
  s.remark = stored.Text("备注");
  s.pageNumberPosition = stored.Number("页号位置");
  s.paper = stored.Number("纸张");
  s.fontSize = stored.Text("字体大小");
  s.rowsPerPage = stored.Text("每页行数");
  s.serialNumbers = IsYes(stored.Text("增加序号"));
  s.orientation = stored.Number("纸张方向");
  s.centred = IsYes(stored.Text("居中打印"));
  s.defaultColours = IsYes(stored.Text("默认色"));
  s.builtInColours = IsYes(stored.Text("自配色"));
  s.customRows = IsYes(stored.Text("自定义行"));
  s.customColumns = IsYes(stored.Text("自定义列"));
  s.rowTitleColour = stored.Number("行标");
  s.oddRowColour = stored.Number("奇行");
  s.evenRowColour = stored.Number("偶行");
  s.columnTitleColour = stored.Number("列标");
  s.oddColumnColour = stored.Number("奇列");
  s.evenColumnColour = stored.Number("偶列");
  return s;
}

std::vector<platform::SettingValue> SavedValuesOf(const PrintSettings& s) {
  return {
      {"ID", 1},
      {"标题", s.title},
      {"页眉", s.header},
      {"页脚", s.footer},
      {"备注", s.remark},
      {"页号位置", s.pageNumberPosition},
      {"纸张", s.paper},
      {"字体大小", s.fontSize},
      {"每页行数", s.rowsPerPage},
      {"增加序号", YesNo(s.serialNumbers)},
      {"居中打印", YesNo(s.centred)},
      {"纸张方向", s.orientation},
      {"默认色", YesNo(s.defaultColours)},
      {"自配色", YesNo(s.builtInColours)},
      {"自定义行", YesNo(s.customRows)},
      {"自定义列", YesNo(s.customColumns)},
      {"行标", s.rowTitleColour},
      {"奇行", s.oddRowColour},
      {"偶行", s.evenRowColour},
      {"列标", s.columnTitleColour},
      {"奇列", s.oddColumnColour},
      {"偶列", s.evenColumnColour},
  };
}

platform::StoreResult SavePrintSettings(const PrintSettings& settings) {
  return platform::StoreSettings(SavedValuesOf(settings));
}

platform::StoreResult DisableSavedPrintSettings() { return platform::StoreSettings({{"ID", 0}}); }

}  // namespace print
