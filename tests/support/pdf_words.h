// The words of a PDF as a reader's tool finds them (pdftotext -bbox): each
// with its page (counted from 0), its box in points and its text, and the
// number of pages, those without words included.
#pragma once

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

struct PdfWords {
  int pages = 0;
  std::vector<PdfWord> words;
};

// Writes pdf + ".html" beside the PDF; an empty result when pdftotext fails.
inline PdfWords ReadPdfWords(const std::string& pdf) {
  const std::string html = pdf + ".html";
  PdfWords result;
  if (std::system(("pdftotext -bbox '" + pdf + "' '" + html + "'").c_str()) != 0) return result;
  std::ifstream in(html, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string content = s.str();
  static const std::regex token(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (std::sregex_iterator i(content.begin(), content.end(), token), end; i != end; ++i) {
    if (!(*i)[1].matched) {
      ++result.pages;
      continue;
    }
    result.words.push_back({result.pages - 1, std::stod((*i)[1]), std::stod((*i)[2]),
                            std::stod((*i)[3]), std::stod((*i)[4]), (*i)[5]});
  }
  return result;
}

}  // namespace testsupport
