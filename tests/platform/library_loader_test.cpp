/*
 * Checks loading a shared library from the program's own directory, looking up routines in it, and
 * how a program finds that directory. The directory check takes two tests: one starts this same
 * binary again through a link, and the other, running in that child, prints what it sees for the
 * parent to search. A failed load must come back as an error naming the file, while a failed
 * lookup is just a null pointer.
 */
#include "platform/library_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/routine_names.h"

TEST(LibraryLoader, FindsSiblingInOwnDirectoryByGbkName) {
  auto lib = platform::LoadSiblingLibrary("svcbase");
  ASSERT_TRUE(lib.ok()) << lib.error().message;
  EXPECT_NE(platform::FindRoutine(*lib, HOST_ROUTINE_ERROR_REPORT), nullptr);
  // Loading the same library a second time has to yield an equal handle.
  EXPECT_EQ(*platform::LoadSiblingLibrary("svcbase"), *lib);
}

// Run by the test below as its own child: prints the directory it sees.
TEST(LibraryLoader, OwnDirectoryProbe) {
  // Only the command line built in the next test sets this variable, so an ordinary run of the
  // whole suite skips the probe.
  if (!std::getenv("LIBRARY_LOADER_PROBE")) GTEST_SKIP() << "run by OwnDirectoryOfAProgram...";
  std::printf("own-directory=%s\n", platform::OwnDirectory().c_str());
}

// A program's own directory is where its file is, whatever name it was
// started by: here a bare name found on PATH, through a link elsewhere (as
// /usr/bin/stocktake links to /usr/lib/stocktake/stocktake).
TEST(LibraryLoader, OwnDirectoryOfAProgramIsThatOfItsFileWhateverItWasStartedBy) {
  char target[4096];
  // readlink adds no terminating NUL, so the path is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", target, sizeof target - 1);
  ASSERT_GT(n, 0);
  const std::filesystem::path file(std::string(target, static_cast<size_t>(n)));
  // The process id in the name keeps runs going on at the same time out of each other's link
  // directory.
  const std::filesystem::path links =
      std::filesystem::temp_directory_path() / ("own-directory-" + std::to_string(getpid()));
  std::filesystem::create_directories(links);
  std::filesystem::create_symlink(file, links / "probe");
  // PATH holds nothing but the link directory, so the bare name can only resolve to the link.
  const std::string command = "PATH='" + links.string() +
                              "' LIBRARY_LOADER_PROBE=1 probe "
                              "--gtest_filter=LibraryLoader.OwnDirectoryProbe";
  std::string out;
  if (FILE* child = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, child)) out += buffer;
    pclose(child);
  }
  std::filesystem::remove_all(links);
  // The expected directory ends in a slash. Had the child gone by its link, it would print the
  // temporary directory instead.
  EXPECT_NE(out.find("own-directory=" + file.parent_path().string() + "/\n"), std::string::npos)
      << out;
}

TEST(LibraryLoader, MissingLibraryIsAnErrorAndAMissingRoutineNull) {
  const auto missing = platform::LoadSiblingLibrary("no_such_sibling");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().code, platform::ErrorCode::kUnavailable);
  // The message carries the file name made from the base name, not just the name passed in.
  EXPECT_NE(missing.error().message.find("libno_such_sibling.so"), std::string::npos) << missing.error().message;
  const auto file = platform::LoadLibraryFile("/nonexistent/libx.so");
  ASSERT_FALSE(file.ok());
  EXPECT_NE(file.error().message.find("/nonexistent/libx.so"), std::string::npos) << file.error().message;
  auto lib = *platform::LoadSiblingLibrary("svcbase");
  EXPECT_EQ(platform::FindRoutine(lib, "no such routine"), nullptr);
  EXPECT_EQ(platform::FindRoutine(nullptr, HOST_ROUTINE_ERROR_REPORT), nullptr);
  EXPECT_EQ(platform::FindRoutine(lib, nullptr), nullptr);
}
