// Sibling libraries are found in the folder of the binary holding the
// loader, whatever the current directory: probe/loader_probe.dll finds
// probe/svcbase.dll, which this program's own folder does not hold.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/library_loader.h"
#include "exe_folder.h"

namespace {

// 外部接口_错误报告, the routine of svcbase.dll, in GBK.
const char kErrorReport[] = "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb4\xed\xce\xf3\xb1\xa8\xb8\xe6";

using ProbeRoutine = void* (*)(const char*);

TEST(SiblingLoading, OwnDirectoryIsTheFolderOfTheBinaryHoldingTheLoader) {
  EXPECT_EQ(platform::OwnDirectory(), ExeFolder());
}

TEST(SiblingLoading, FoundInTheLoadersFolderByGbkRoutineName) {
  char temp[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(temp));  // not the program's folder

  const auto missing = platform::LoadSiblingLibrary("svcbase");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("svcbase.dll"), std::string::npos) << missing.error().message;

  HMODULE probe = LoadLibraryA((ExeFolder() + "probe\\loader_probe.dll").c_str());
  ASSERT_NE(probe, nullptr) << GetLastError();
  auto find = reinterpret_cast<ProbeRoutine>(reinterpret_cast<void (*)()>(GetProcAddress(probe, "ProbeSibling")));
  ASSERT_NE(find, nullptr);
  void* sibling = find("svcbase");
  ASSERT_NE(sibling, nullptr);
  EXPECT_EQ(find("svcbase"), sibling);  // loaded once
  EXPECT_EQ(find("no_such_sibling"), nullptr);

  char path[MAX_PATH];
  GetModuleFileNameA(static_cast<HMODULE>(sibling), path, MAX_PATH);
  EXPECT_EQ(std::string(path), ExeFolder() + "probe\\svcbase.dll");
  EXPECT_NE(platform::FindRoutine(sibling, kErrorReport), nullptr);
  EXPECT_EQ(platform::FindRoutine(sibling, "ErrorReport"), nullptr);  // only the GBK name
  EXPECT_EQ(platform::FindRoutine(sibling, nullptr), nullptr);
}

}  // namespace
