// A settings store of the test's own: a fresh directory, named for what it
// serves, set as STOCKTAKE_SETTINGS_DIR while this lives, so that what one
// test ticks or saves stays with it. Other files of the test may go in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

class PrivateSettingsDir {
 public:
  explicit PrivateSettingsDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(path_);
    setenv("STOCKTAKE_SETTINGS_DIR", path_.c_str(), 1);
  }
  ~PrivateSettingsDir() {
    unsetenv("STOCKTAKE_SETTINGS_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateSettingsDir(const PrivateSettingsDir&) = delete;
  PrivateSettingsDir& operator=(const PrivateSettingsDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
