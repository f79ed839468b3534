#include "report/report_template.h"

namespace report {

namespace {

constexpr std::string_view kBuiltIn =
    "STKRPT 1\n"
    "size 3 2\n"
    "cell 45 200\n"
    "font 30 宋体\n"
    "paper 0 0\n"
    "margins 100 50 100 100\n"
    "crc 95212f5c\n";

std::optional<std::string>& Replacement() {
  static std::optional<std::string> bytes;
  return bytes;
}

}  // namespace

std::string_view ReportTemplateBytes() {
  return Replacement() ? std::string_view(*Replacement()) : kBuiltIn;
}

void ReplaceReportTemplateForTesting(std::optional<std::string> bytes) {
  Replacement() = std::move(bytes);
}

}  // namespace report
