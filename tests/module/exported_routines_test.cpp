// Drives the built module as a host does: loaded by path, routines found by
// their GBK names, the stand-in siblings recording every call.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <cstdint>
#include <string>

#include "hostkit/state/hostkit_state.h"
#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/text_encoding.h"

namespace {

using Entry = ModuleEntryRoutine;
using Info = ModuleInfoRoutine;

// A freshly loaded module: each test starts from "attached, not initialised".
class LoadedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    hostkit::Reset();
    const std::string path = platform::OwnDirectory() + "libstocktake.so";
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    entry = reinterpret_cast<Entry>(dlsym(handle_, MODULE_ROUTINE_ENTRY));
    versionInfo = reinterpret_cast<Info>(dlsym(handle_, MODULE_ROUTINE_VERSION_INFO));
    interfaceInfo = reinterpret_cast<Info>(dlsym(handle_, MODULE_ROUTINE_INTERFACE_INFO));
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
    const std::string path = platform::OwnDirectory() + "libstocktake.so";
    void* still = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (still) dlclose(still);
    // The next test must get a new module, not this one's state; but once
    // the module has opened a window, Qt holds pointers into it and it stays
    // (so the window's test comes last).
    if (openedWindow_) EXPECT_NE(still, nullptr) << "the module was unloaded under Qt";
    else ASSERT_EQ(still, nullptr) << "the module stayed loaded after dlclose";
  }

  std::vector<std::string> BreadcrumbCodes() {
    std::vector<std::string> codes;
    for (const auto& c : hostkit::CallsOf("外部接口_错误报告")) codes.push_back(c.args[0].value_or("?"));
    return codes;
  }

  int32_t Call(int32_t connection, const char* employee) {
    const std::string m = platform::Utf8ToGbk("cl_rk"), d = platform::Utf8ToGbk("cl_rkmx"),
                      em = platform::Utf8ToGbk("kqgl_lygl"), ed = platform::Utf8ToGbk("kqgl_lyglmx"),
                      item = platform::Utf8ToGbk("货位");
    return entry(connection, employee, m.c_str(), d.c_str(), em.c_str(), ed.c_str(), item.c_str());
  }

  void* handle_ = nullptr;
  bool openedWindow_ = false;
  Entry entry = nullptr;
  Info versionInfo = nullptr;
  Info interfaceInfo = nullptr;
};

TEST_F(LoadedModule, ExportsTheThreeRoutinesUnderGbkNames) {
  EXPECT_NE(entry, nullptr);
  EXPECT_NE(versionInfo, nullptr);
  EXPECT_NE(interfaceInfo, nullptr);
  EXPECT_TRUE(hostkit::Calls().empty()) << "loading alone must call nothing";
}

TEST_F(LoadedModule, FirstCallSendsThreeBreadcrumbsWithoutEmployee) {
  hostkit::SetAnswer("外部接口_版本需求检查", "0");
  EXPECT_EQ(Call(7, "E01"), 0);
  const auto crumbs = hostkit::CallsOf("外部接口_错误报告");
  ASSERT_EQ(crumbs.size(), 3u);
  EXPECT_EQ(BreadcrumbCodes(),
            (std::vector<std::string>{"1001_053_1031_001", "1001_053_1002_001", "1001_053_1002_003"}));
  for (const auto& c : crumbs) {
    EXPECT_EQ(c.args[1], std::nullopt);
    EXPECT_EQ(c.args[2], "2.0.00.07.0123");
  }
  // A failed version check gives 0 and no message of the module's own.
  EXPECT_TRUE(hostkit::CallsOf("外部接口_信息框").empty());
  const auto check = hostkit::CallsOf("外部接口_版本需求检查");
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(check[0].args[0], "7");
}

TEST_F(LoadedModule, SecondCallBreadcrumbCarriesTheFirstCallsEmployee) {
  hostkit::SetAnswer("外部接口_版本需求检查", "0");
  Call(3, "E01");
  hostkit::Reset();
  hostkit::SetAnswer("外部接口_版本需求检查", "0");
  Call(3, "E02");
  const auto crumbs = hostkit::CallsOf("外部接口_错误报告");
  ASSERT_EQ(crumbs.size(), 1u);
  EXPECT_EQ(crumbs[0].args[0], "1001_053_1002_003");
  EXPECT_EQ(crumbs[0].args[1], "E01");
}

TEST_F(LoadedModule, RefusesZeroHandleOrMissingEmployee) {
  struct Case {
    int32_t connection;
    const char* employee;
  } cases[] = {{0, "E01"}, {5, ""}, {5, nullptr}, {0, nullptr}};
  for (const auto& c : cases) {
    hostkit::Reset();
    EXPECT_EQ(Call(c.connection, c.employee), 0);
    const auto messages = hostkit::CallsOf("外部接口_信息框");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].args[0], std::to_string(c.connection));
    EXPECT_EQ(messages[0].args[1], "001_1000_00057");
    EXPECT_EQ(messages[0].args[2], "");
    EXPECT_TRUE(hostkit::CallsOf("外部接口_版本需求检查").empty());
  }
  // The refused call still recorded its employee number.
  hostkit::Reset();
  Call(0, "E09");
  hostkit::Reset();
  Call(0, "E10");
  EXPECT_EQ(hostkit::CallsOf("外部接口_错误报告").at(0).args[1], "E09");
}

TEST_F(LoadedModule, VersionTextIsStableGbkWithTwelveCrLfLines) {
  const char* pointer = versionInfo();
  const std::string first = pointer;
  // Calling an information routine first initialises the module.
  EXPECT_EQ(BreadcrumbCodes(), (std::vector<std::string>{"1001_053_1031_001", "1001_053_1002_001"}));
  const std::string second = versionInfo();
  EXPECT_EQ(first, second);
  interfaceInfo();
  // An earlier result stays good, the same text at the same place, while the
  // module is loaded.
  EXPECT_EQ(versionInfo(), pointer);
  EXPECT_EQ(first, pointer);
  const std::string utf8 = platform::GbkToUtf8(first);
  EXPECT_TRUE(utf8.starts_with("模块编号：053\r\n模块名称：盘点\r\n模块版本：2.0.00.07.0123\r\n"
                               "发布日期：2007-01-23\r\n作者姓名："));
  EXPECT_TRUE(utf8.ends_with("其它信息：祝您一帆风顺，心想事成！\r\n"));
  size_t lines = 0;
  for (size_t p = 0; (p = first.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 12u);
  EXPECT_EQ(first.find('\n'), first.find("\r\n") + 1);
  EXPECT_EQ(first.substr(0, 8), "\xc4\xa3\xbf\xe9\xb1\xe0\xba\xc5");  // 模块编号 in GBK
}

TEST_F(LoadedModule, InterfaceTextDeclaresTheThreeRoutines) {
  const std::string utf8 = platform::GbkToUtf8(interfaceInfo());
  EXPECT_NE(utf8.find("外部接口_材料管理_盘点"), std::string::npos);
  EXPECT_NE(utf8.find("003"), std::string::npos);
  for (const char* p : {"参数_MY句柄", "参数_员工编号", "参数_总表", "参数_副表", "参数_附加总表",
                        "参数_附加副表", "参数_分类项", "系统接口_取版本信息"})
    EXPECT_NE(utf8.find(p), std::string::npos) << p;
  EXPECT_TRUE(utf8.ends_with("系统接口_取接口信息, 文本型, 公开\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(LoadedModule, VersionRequirementListsSiblingsThenRuntime) {
  hostkit::SetAnswer("外部接口_版本需求检查", "0");
  Call(2, "E01");
  const auto check = hostkit::CallsOf("外部接口_版本需求检查");
  ASSERT_EQ(check.size(), 1u);
  const std::string text = check[0].args[1].value_or("");
  EXPECT_TRUE(text.starts_with("uitheme.dll,2.0.00.06.1201,至少\r\nsvcbase.dll,2.0.00.06.1201,至少\r\n"));
  EXPECT_NE(text.find("\r\nsvchelp,2.0.00.06.1201,至少\r\n\r\n"), std::string::npos);
  EXPECT_FALSE(text.ends_with("\r\n"));
}

// A valid call opens StocktakeWindow fully modal and returns 1 only once it
// has closed; a second call opens a new window over the same module state.
// The test's own QApplication is the one the module uses; a timer plays the
// user closing the window through its title bar.
TEST_F(LoadedModule, ValidCallRunsTheWindowModalUntilItCloses) {
  struct Seen {
    bool open = false;
    bool modal = false;
    bool returned = false;
    int32_t handle = 0;
  };
  bool returned = false;
  auto closeSoon = [&returned](Seen& seen) {
    QTimer::singleShot(0, [&seen, &returned] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != QString("统计")) continue;
        seen.open = true;
        seen.modal = w->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == w;
        seen.returned = returned;
        seen.handle = w->property("stocktake_window_handle").toInt();
        w->close();
      }
    });
  };
  Seen first, second;
  openedWindow_ = true;
  closeSoon(first);
  EXPECT_EQ(Call(7, "E01"), 1);
  returned = true;
  EXPECT_TRUE(first.open);
  EXPECT_TRUE(first.modal);
  EXPECT_FALSE(first.returned);

  hostkit::Reset();
  returned = false;
  closeSoon(second);
  EXPECT_EQ(Call(7, "E02"), 1);
  EXPECT_TRUE(second.open);
  EXPECT_NE(second.handle, first.handle);
  // Same module life: no second Pager, no second start; a new creation.
  const auto codes = BreadcrumbCodes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "1001_053_1031_001"), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "1001_053_1001_001"), 2);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle() == QString("统计")) << "the window is closed";
}

}  // namespace
