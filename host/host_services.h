// host/: the module's calls to the host's sibling libraries (breadcrumbs,
// coded messages, pickers, configuration, theme) and the codes it sends.
//
// The host's sibling-library routines, bound by library file and routine name
// on first use and kept for the life of the process. Arguments are UTF-8 here
// and go out as GBK; text results are copied (and converted) at once, so the
// library keeps ownership of its buffer.
//
// A missing library or routine is reported once on standard error; the call
// then does nothing and gives the neutral result noted at each routine, so a
// host without one of its siblings still runs (a breadcrumb that cannot be
// sent is not the user's problem).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// 外部接口_错误报告(code, employee, version) with the employee number last
// set by SetBreadcrumbEmployee (null while none has been set). Codes are
// those of host/host_codes.h.
void Breadcrumb(std::string_view locationCode);

// The employee number every later breadcrumb carries: the entry routine
// sets it from its arguments (a refused call too), so a breadcrumb sent
// before that still carries the previous call's number.
void SetBreadcrumbEmployee(std::optional<std::string> employee);

// The module version every breadcrumb carries.
inline constexpr const char kModuleVersion[] = "2.0.00.07.0123";

// 外部接口_信息框(connection, code, extra): the host shows its message.
void ShowCodedMessage(int32_t connection, std::string_view code, std::string_view extra = "");

// 外部接口_版本需求检查: 0 = not met. Missing routine: 0 (the requirement
// cannot be confirmed).
int32_t CheckVersionRequirement(int32_t connection, std::string_view requirement);

// 外部接口_执行语句 with the statement bytes as they are (already in the
// connection's character set): 1 executed, 0 failed or routine missing.
int32_t ExecuteStatement(int32_t connection, std::string_view statementBytes);

// 外部接口_添加人员, the location picker. Null result or missing routine: "".
std::string PickLocations(int32_t connection, std::string_view employee,
                          std::string_view categoryItem);

// 外部接口_取配置(connection, name, code). Null result or missing routine: "".
std::string GetConfig(int32_t connection, std::string_view name, std::string_view code);

// 外部接口_商品选段(connection, employee, "商品编号", 0, 1): goods range picker.
std::string PickGoodsRange(int32_t connection, std::string_view employee);

// 外部接口_材料选段(connection, employee, 1, ""): material range picker.
std::string PickMaterialRange(int32_t connection, std::string_view employee);

// 外部接口_界面色_取背景颜色: 0x00BBGGRR. Missing routine: nullopt.
std::optional<int32_t> ThemeBackgroundColour();

// 外部接口_界面色_取超级按钮图片组. Null result or missing routine: "".
std::string ThemeButtonImageGroup();

}  // namespace host
