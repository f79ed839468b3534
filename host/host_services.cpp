/*
 * Gives each host routine a typed C++ wrapper. On its first call a wrapper gets its function
 * pointer from Bind, which asks Resolve to load the library and find the routine; the pointer then
 * stays in a static local. After that a call only converts its arguments, calls the routine and
 * converts any text that comes back. Resolve's two tables are shared by all wrappers, and the
 * breadcrumb employee is kept between calls, so it has to be set before the breadcrumbs that
 * should carry it.
 */
#include "host/host_services.h"

#include <cstdio>
#include <map>
#include <string>

#include "host/routine_names.h"
#include "platform/export.h"
#include "platform/library_loader.h"
#include "platform/text_encoding.h"

namespace host {
namespace {

using platform::GbkToUtf8;
using platform::Utf8ToGbk;

// Resolves routine `gbkName` of library `library` once; reports a failure
// once on standard error and remembers it, so a missing sibling costs one
// line, not one per call.
void* Resolve(const char* library, const char* gbkName, const char* displayName) {
  // A null address is a valid entry: it records that the lookup has already failed.
  struct Entry {
    void* address = nullptr;
  };
  // Libraries are kept apart from routines because several routines share one library; the three
  // bound from svccommon load it once.
  static std::map<std::string, Entry> routines;
  static std::map<std::string, platform::LibraryHandle> libraries;
  const std::string key = std::string(library) + ":" + gbkName;
  auto found = routines.find(key);
  // Failures are returned from here too and are not tried again, so a library that appears later
  // goes unnoticed until the process restarts.
  if (found != routines.end()) return found->second.address;

  auto lib = libraries.find(library);
  if (lib == libraries.end()) {
    const platform::Result<platform::LibraryHandle> handle = platform::LoadSiblingLibrary(library);
    if (!handle)
      std::fprintf(stderr, "stocktake: host library %s cannot be loaded: %s\n", library,
                   handle.error().message.c_str());
    // A failed load is stored as a null handle, so the next routine of that library neither loads
    // it again nor prints the load error again.
    lib = libraries.emplace(library, handle ? *handle : nullptr).first;
  }
  void* address = platform::FindRoutine(lib->second, gbkName);
  // Reported only when the library itself loaded. With svccommon absent, its three routines
  // together cost one line, not four.
  if (!address && lib->second)
    std::fprintf(stderr, "stocktake: host routine %s is missing from %s\n", displayName,
                 library);
  routines.emplace(key, Entry{address});
  return address;
}

// The cast is unchecked: `Fn` must match the host routine's parameters, return type and calling
// convention exactly, or the call itself is undefined.
template <typename Fn>
Fn Bind(const char* library, const char* gbkName, const char* displayName) {
  return reinterpret_cast<Fn>(Resolve(library, gbkName, displayName));
}

std::string CopyText(const char* result) { return GbkToUtf8(result); }

// The employee number of the breadcrumbs; outlives every entry call.
std::optional<std::string>& BreadcrumbEmployee() {
  // As a function-local static it is built on first use, so it does not depend on the
  // initialisation order of other files.
  static std::optional<std::string> employee;
  return employee;
}

}  // namespace

void SetBreadcrumbEmployee(std::optional<std::string> employee) {
  BreadcrumbEmployee() = std::move(employee);
}

void Breadcrumb(std::string_view locationCode) {
  using Fn = int32_t(STOCKTAKE_CALL*)(const char*, const char*, const char*);
  static Fn fn = Bind<Fn>("svcbase", HOST_ROUTINE_ERROR_REPORT, "外部接口_错误报告");
  if (!fn) return;
  const std::string code = Utf8ToGbk(locationCode);
  // No employee and an empty one differ: nullopt goes out as a null pointer, an empty number as an
  // empty string.
  const auto& employee = BreadcrumbEmployee();
  const std::string employeeGbk = employee ? Utf8ToGbk(*employee) : std::string();
  fn(code.c_str(), employee ? employeeGbk.c_str() : nullptr, kModuleVersion);
}

void ShowCodedMessage(int32_t connection, std::string_view code, std::string_view extra) {
  using Fn = int32_t(STOCKTAKE_CALL*)(int32_t, const char*, const char*);
  static Fn fn = Bind<Fn>("svccommon", HOST_ROUTINE_MESSAGE_BOX, "外部接口_信息框");
  if (!fn) return;
  // The converted strings are temporaries that live until the end of this full expression, which
  // covers the call; a c_str() pointer saved beforehand would dangle.
  fn(connection, Utf8ToGbk(code).c_str(), Utf8ToGbk(extra).c_str());
}

int32_t CheckVersionRequirement(int32_t connection, std::string_view requirement) {
  using Fn = int32_t(STOCKTAKE_CALL*)(int32_t, const char*);
  static Fn fn = Bind<Fn>("svccommon", HOST_ROUTINE_VERSION_CHECK, "外部接口_版本需求检查");
  if (!fn) return 0;
  return fn(connection, Utf8ToGbk(requirement).c_str());
}

int32_t ExecuteStatement(int32_t connection, std::string_view statementBytes) {
  using Fn = int32_t(STOCKTAKE_CALL*)(int32_t, const char*);
  static Fn fn = Bind<Fn>("svccommon", HOST_ROUTINE_EXECUTE_STATEMENT, "外部接口_执行语句");
  if (!fn) return 0;
  // A string_view need not end in a zero byte, and the routine gets no length, so the copy
  // supplies the terminator. The bytes are not converted, since a second encoding would garble
  // text already in the connection's character set.
  const std::string statement(statementBytes);
  return fn(connection, statement.c_str());
}

// Only the connection, the employee (fifth argument) and the category item (ninth) vary; the rest
// are fixed. CopyText runs inside the same expression, while the converted arguments still exist.
std::string PickLocations(int32_t connection, std::string_view employee,
                          std::string_view categoryItem) {
  using Fn = const char*(STOCKTAKE_CALL*)(int32_t, const char*, const char*, const char*,
                                          const char*, int32_t, int32_t, const char*,
                                          const char*, int32_t);
  static Fn fn = Bind<Fn>("svcmulti", HOST_ROUTINE_ADD_PERSONS, "外部接口_添加人员");
  if (!fn) return std::string();
  return CopyText(fn(connection, "", "", "", Utf8ToGbk(employee).c_str(), 4, 0,
                     Utf8ToGbk("选择货位").c_str(), Utf8ToGbk(categoryItem).c_str(), 0));
}

// An empty result can mean a missing routine as well as an empty value, and the caller cannot tell
// them apart.
std::string GetConfig(int32_t connection, std::string_view name, std::string_view code) {
  using Fn = const char*(STOCKTAKE_CALL*)(int32_t, const char*, const char*);
  static Fn fn = Bind<Fn>("svcmulti", HOST_ROUTINE_GET_CONFIG, "外部接口_取配置");
  if (!fn) return std::string();
  return CopyText(fn(connection, Utf8ToGbk(name).c_str(), Utf8ToGbk(code).c_str()));
}

std::string PickGoodsRange(int32_t connection, std::string_view employee) {
  using Fn = const char*(STOCKTAKE_CALL*)(int32_t, const char*, const char*, int32_t, int32_t);
  static Fn fn = Bind<Fn>("pickgoods", HOST_ROUTINE_PICK_GOODS, "外部接口_商品选段");
  if (!fn) return std::string();
  return CopyText(fn(connection, Utf8ToGbk(employee).c_str(), Utf8ToGbk("商品编号").c_str(), 0, 1));
}

// Here the number comes before the last text, unlike in PickGoodsRange, so the two pickers cannot
// share one function type.
std::string PickMaterialRange(int32_t connection, std::string_view employee) {
  using Fn = const char*(STOCKTAKE_CALL*)(int32_t, const char*, int32_t, const char*);
  static Fn fn = Bind<Fn>("pickmaterial", HOST_ROUTINE_PICK_MATERIAL, "外部接口_材料选段");
  if (!fn) return std::string();
  return CopyText(fn(connection, Utf8ToGbk(employee).c_str(), 1, ""));
}

// A missing routine gives nullopt and not 0, because 0 is itself a colour, black. In this byte
// order 0x000000FF is pure red.
std::optional<int32_t> ThemeBackgroundColour() {
  using Fn = int32_t(STOCKTAKE_CALL*)();
  static Fn fn = Bind<Fn>("uitheme", HOST_ROUTINE_THEME_BACKGROUND, "外部接口_界面色_取背景颜色");
  if (!fn) return std::nullopt;
  return fn();
}

std::string ThemeButtonImageGroup() {
  using Fn = const char*(STOCKTAKE_CALL*)();
  static Fn fn =
      Bind<Fn>("uitheme", HOST_ROUTINE_THEME_IMAGE_GROUP, "外部接口_界面色_取超级按钮图片组");
  if (!fn) return std::string();
  return CopyText(fn());
}

}  // namespace host
