// SpreadParts: lays the parts of a page header or footer line out over a
// line of `capacity` bytes (GBK bytes: a Chinese character counts 2): the
// first part at the left edge, the last at the right, the others evenly
// between, with runs of blanks. A line whose parts together take the
// capacity or more is cut to the capacity, never inside a character, and
// says so: the caller tells the user.
#pragma once

#include <string>
#include <vector>

namespace report {

struct SpreadLine {
  std::string text;
  bool cut = false;
};

SpreadLine SpreadParts(const std::vector<std::string>& parts, int capacity);

// The longest start of `text` that takes at most `bytes` GBK bytes.
std::string CutToGbkBytes(const std::string& text, int bytes);

}  // namespace report
