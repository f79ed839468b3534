#include "platform/file_replacement.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Error SystemError(const std::string& what, const std::string& path) {
  return Error::Io(what + " " + path + ": " + std::strerror(errno));
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Status WriteAll(int fd, std::string_view data, const std::string& path) {
  while (!data.empty()) {
    const ssize_t done = write(fd, data.data(), data.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      return SystemError("无法写入", path);
    }
    data.remove_prefix(size_t(done));
  }
  return {};
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

void SyncFolder(const std::string& folder) {
  // The rename itself reaches the disk only with the folder.
  if (int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

struct FileReplacement::State {
  std::string target;
  std::string temp;
  int fd = -1;
  bool inPlace = true;  // renamed over the target, not copied into it
  bool privateToUser = false;
  bool done = false;

  ~State() {
    if (fd >= 0) close(fd);
    if (!done && !temp.empty()) unlink(temp.c_str());
  }
};

FileReplacement::FileReplacement(std::unique_ptr<State> state) : state_(std::move(state)) {}
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;
FileReplacement::~FileReplacement() = default;

Result<FileReplacement> FileReplacement::Begin(const std::string& target, bool privateToUser) {
  if (target.empty()) return Error::InvalidInput("没有给出文件名");
  auto state = std::make_unique<State>();
  state->target = target;
  state->privateToUser = privateToUser;
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      errno = EISDIR;
      return SystemError("无法写入", target);
    }
    state->inPlace = S_ISREG(info.st_mode);
  }
  std::string folder = FolderOf(target);
  if (!state->inPlace) {
    const char* tmp = std::getenv("TMPDIR");
    folder = tmp && *tmp ? tmp : "/tmp";
  }
  state->temp = folder + "/." + NameOf(target) + ".XXXXXX";
  state->fd = mkostemp(state->temp.data(), O_CLOEXEC);
  if (state->fd < 0) {
    state->temp.clear();
    return SystemError("无法写入", target);
  }
  return FileReplacement(std::move(state));
}

const std::string& FileReplacement::temporaryPath() const { return state_->temp; }

Status FileReplacement::Write(std::string_view bytes) {
  return WriteAll(state_->fd, bytes, state_->temp);
}

Status FileReplacement::Commit() {
  State& s = *state_;
  if (s.done) return Error::Internal("already committed");
  if (fsync(s.fd) != 0) return SystemError("无法写入", s.temp);
  if (s.inPlace) {
    // The new file keeps the old one's permissions, not mkstemp's 0600.
    struct stat old {};
    const mode_t fresh = s.privateToUser ? 0600 : 0666 & ~CurrentUmask();
    const mode_t mode = stat(s.target.c_str(), &old) == 0 ? (old.st_mode & 07777) : fresh;
    if (fchmod(s.fd, mode) != 0) return SystemError("无法写入", s.temp);
    if (close(s.fd) != 0) {
      s.fd = -1;
      return SystemError("无法写入", s.temp);
    }
    s.fd = -1;
    if (rename(s.temp.c_str(), s.target.c_str()) != 0) return SystemError("无法替换", s.target);
    s.done = true;
    SyncFolder(FolderOf(s.target));
    return {};
  }
  // Copied into a device or pipe: every byte must get there.
  const int out = open(s.target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (out < 0) return SystemError("无法写入", s.target);
  Status copied;
  if (lseek(s.fd, 0, SEEK_SET) != 0) copied = SystemError("无法读取", s.temp);
  char buffer[65536];
  while (copied.ok()) {
    const ssize_t got = read(s.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) copied = SystemError("无法读取", s.temp);
    if (got <= 0) break;
    copied = WriteAll(out, std::string_view(buffer, size_t(got)), s.target);
  }
  if (close(out) != 0 && copied.ok()) copied = SystemError("无法写入", s.target);
  return copied;
}

}  // namespace platform
