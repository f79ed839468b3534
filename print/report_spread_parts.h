// SpreadParts: lays the parts of a page header or footer line out over a
// line of `capacity` bytes (GBK bytes: a Chinese character counts 2): the
// first part at the left edge, the last at the right, the others evenly
// between, with runs of blanks. A line whose parts together take the
// capacity or more shows `message` ("提示", information icon) and is cut to
// the capacity, never inside a character.
#pragma once

#include <string>
#include <vector>

namespace print {

std::string SpreadParts(const std::vector<std::string>& parts, int capacity,
                        const std::string& message);

// The longest start of `text` that takes at most `bytes` GBK bytes.
std::string CutToGbkBytes(const std::string& text, int bytes);

}  // namespace print
