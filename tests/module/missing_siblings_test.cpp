// The module copied alone into an empty directory: none of its siblings can
// be found. It must say so once per routine and go on without crashing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "module/export_names.h"
#include "platform/library_loader.h"

namespace fs = std::filesystem;

TEST(MissingSiblings, ReportedOnceAndTheCallsStillReturn) {
  const fs::path bin = platform::OwnDirectory();
  const fs::path dir = fs::temp_directory_path() / ("stocktake-alone-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const char* file : {"libstocktake.so", "libsqlaccess.so"})
    fs::copy_file(bin / file, dir / file, fs::copy_options::overwrite_existing);

  testing::internal::CaptureStderr();
  void* module = dlopen((dir / "libstocktake.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto entry = reinterpret_cast<ModuleEntryRoutine>(dlsym(module, MODULE_ROUTINE_ENTRY));
  auto version = reinterpret_cast<ModuleInfoRoutine>(dlsym(module, MODULE_ROUTINE_VERSION_INFO));
  ASSERT_TRUE(entry && version);

  EXPECT_NE(std::string(version()), "");
  // No version check can confirm the requirement: refused, twice, quietly.
  EXPECT_EQ(entry(1, "E01", "cl_rk", "d", "em", "ed", ""), 0);
  EXPECT_EQ(entry(1, "E01", "cl_rk", "d", "em", "ed", ""), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  dlclose(module);
  fs::remove_all(dir);

  auto count = [&err](const std::string& what) {
    size_t n = 0;
    for (size_t p = 0; (p = err.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
  };
  EXPECT_EQ(count("host library svcbase "), 1u) << err;
  EXPECT_EQ(count("host library svccommon "), 1u) << err;
}
