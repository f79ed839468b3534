// Writing a file so that a failure never leaves a damaged one: the new
// content goes into a temporary file beside the target, is synced and then
// renamed over the target, so the target is either the old file or the whole
// new one. A target that is not a regular file (a device such as /dev/stdout,
// a pipe) cannot be renamed over: its content is written into a temporary
// file of the temporary directory and then copied into it, every write
// checked. The temporary file goes with the object unless committed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

class FileReplacement {
 public:
  // Creates the temporary file; fails when the target's folder cannot take
  // it (missing, read-only) or the target is a folder. The new file keeps
  // the old one's permissions; a new one gets the usual ones, or is readable
  // by the user alone when `privateToUser`.
  static Result<FileReplacement> Begin(const std::string& target, bool privateToUser = false);

  FileReplacement(FileReplacement&&) noexcept;
  FileReplacement& operator=(FileReplacement&&) noexcept;
  ~FileReplacement();

  // Where the new content is to be written, by this object or by a library
  // that opens files by name.
  const std::string& temporaryPath() const;
  // Appends to the temporary file.
  Status Write(std::string_view bytes);
  // Syncs the temporary file and puts it in the target's place.
  Status Commit();

 private:
  struct State;
  explicit FileReplacement(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace platform
