#include "platform/library_loader.h"

#include <gtest/gtest.h>

#include "host/routine_names.h"

TEST(LibraryLoader, FindsSiblingInOwnDirectoryByGbkName) {
  std::string why;
  auto lib = platform::LoadSiblingLibrary("svcbase", &why);
  ASSERT_NE(lib, nullptr) << why;
  EXPECT_NE(platform::FindRoutine(lib, HOST_ROUTINE_ERROR_REPORT), nullptr);
  EXPECT_EQ(platform::LoadSiblingLibrary("svcbase", nullptr), lib);
}

TEST(LibraryLoader, MissingLibraryOrRoutineGivesNull) {
  std::string why;
  EXPECT_EQ(platform::LoadSiblingLibrary("no_such_sibling", &why), nullptr);
  EXPECT_FALSE(why.empty());
  auto lib = platform::LoadSiblingLibrary("svcbase", nullptr);
  EXPECT_EQ(platform::FindRoutine(lib, "no such routine"), nullptr);
  EXPECT_EQ(platform::FindRoutine(nullptr, HOST_ROUTINE_ERROR_REPORT), nullptr);
  EXPECT_EQ(platform::FindRoutine(lib, nullptr), nullptr);
}
