#include "platform/file_replacement.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace platform {

namespace {

std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

struct FileReplacement::State {
  std::string target;
  std::string temp;
  std::ofstream out;
  bool done = false;

  ~State() {
    if (out.is_open()) out.close();
    if (!done && !temp.empty()) {
      std::error_code ignored;
      std::filesystem::remove(PathOf(temp), ignored);
    }
  }
};

FileReplacement::FileReplacement(std::unique_ptr<State> state) : state_(std::move(state)) {}
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;
FileReplacement::~FileReplacement() = default;

Result<FileReplacement> FileReplacement::Begin(const std::string& target, bool) {
  if (target.empty()) return Error::InvalidInput("没有给出文件名");
  std::error_code error;
  if (std::filesystem::is_directory(PathOf(target), error))
    return Error::Io("无法写入 " + target + ": 这是一个目录");
  auto state = std::make_unique<State>();
  state->target = target;
  std::random_device random;
  state->temp = target + "." + std::to_string(random()) + ".tmp";
  state->out.open(PathOf(state->temp), std::ios::binary | std::ios::trunc);
  if (!state->out) {
    state->temp.clear();
    return Error::Io("无法写入 " + target);
  }
  return FileReplacement(std::move(state));
}

const std::string& FileReplacement::temporaryPath() const { return state_->temp; }

Status FileReplacement::Write(std::string_view bytes) {
  state_->out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!state_->out.flush()) return Error::Io("无法写入 " + state_->temp);
  return {};
}

Status FileReplacement::Commit() {
  State& s = *state_;
  s.out.close();
  if (s.out.fail()) return Error::Io("无法写入 " + s.temp);
  const std::wstring from = PathOf(s.temp).wstring();
  const std::wstring to = PathOf(s.target).wstring();
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return Error::Io("无法替换 " + s.target);
  s.done = true;
  return {};
}

}  // namespace platform
