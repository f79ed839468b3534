// The host is not a Qt program: loading the module, its information
// routines and a refused entry call must start no Qt application object.
// This process links no Qt of its own, so any application would be the
// module's.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "hostkit/state/hostkit_state.h"
#include "module/export_names.h"
#include "platform/library_loader.h"

TEST(LoadWithoutQt, InformationRoutinesAndRefusalsCreateNoApplication) {
  const std::string path = platform::OwnDirectory() + "libstocktake.so";
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto entry = reinterpret_cast<ModuleEntryRoutine>(dlsym(module, MODULE_ROUTINE_ENTRY));
  auto version = reinterpret_cast<ModuleInfoRoutine>(dlsym(module, MODULE_ROUTINE_VERSION_INFO));
  auto interface =
      reinterpret_cast<ModuleInfoRoutine>(dlsym(module, MODULE_ROUTINE_INTERFACE_INFO));
  ASSERT_TRUE(entry && version && interface);

  version();
  interface();
  EXPECT_EQ(entry(0, "E01", "cl_rk", "d", "em", "ed", ""), 0);
  hostkit::SetAnswer("外部接口_版本需求检查", "0");
  EXPECT_EQ(entry(1, "E01", "cl_rk", "d", "em", "ed", ""), 0);

  // QCoreApplication::self of the Qt the module brought in.
  void* core = dlopen("libQt6Core.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(core, nullptr) << "the module is expected to link Qt";
  auto* self = static_cast<void**>(dlsym(core, "_ZN16QCoreApplication4selfE"));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(*self, nullptr);
  dlclose(core);
  dlclose(module);
}
