#include "report/expression_evaluator.h"

// muparser's headers switch to wide strings when _UNICODE is defined (Qt
// and many Windows builds define it); the library itself is built narrow.
#pragma push_macro("_UNICODE")
#undef _UNICODE
#include <muParser.h>
#pragma pop_macro("_UNICODE")

#include <charconv>
#include <cmath>
#include <cctype>

namespace report {
namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Inserts the "*" that the implicit products "2(…)" and ")(…)" stand for.
// A digit that ends a name ("log2(") is part of the name and left alone.
std::string WithImplicitProducts(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  auto openParenthesisFollows = [&](size_t from) {
    while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
    return from < text.size() && text[from] == '(';
  };
  while (i < text.size()) {
    char c = text[i];
    bool numberStart = (std::isdigit(static_cast<unsigned char>(c)) || c == '.') &&
                       (i == 0 || !IsNameChar(text[i - 1]));
    if (numberStart) {
      size_t end = i;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
      if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
          end = exponent;
          while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        }
      }
      out.append(text.substr(i, end - i));
      if (end < text.size() && IsNameChar(text[end])) {
        // "2abc": not a number on its own; leave it for the parser to refuse.
        i = end;
        continue;
      }
      if (openParenthesisFollows(end)) out += '*';
      i = end;
      continue;
    }
    if (IsNameChar(c)) {
      while (i < text.size() && IsNameChar(text[i])) out += text[i++];
      continue;
    }
    out += c;
    ++i;
    if (c == ')' && openParenthesisFollows(i)) out += '*';
  }
  return out;
}

}  // namespace

struct ExpressionEvaluator::Engine {
  mu::Parser parser;
};

ExpressionEvaluator::ExpressionEvaluator() : engine_(std::make_unique<Engine>()) {}
ExpressionEvaluator::~ExpressionEvaluator() = default;

std::string ExpressionEvaluator::Evaluate(std::string_view expression) {
  if (expression.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  // muparser reads a NUL as the end; a text holding one is not arithmetic.
  if (expression.find('\0') != std::string_view::npos) return {};
  try {
    engine_->parser.SetExpr(WithImplicitProducts(expression));
    int results = 0;
    const mu::value_type* values = engine_->parser.Eval(results);
    if (results != 1 || !values) return {};
    double value = values[0];
    if (!std::isfinite(value)) return {};
    return FormatEvaluatedNumber(value);
  } catch (...) {
    // ParserError for bad syntax; anything else is just as unevaluable.
    return {};
  }
}

std::string FormatEvaluatedNumber(double value) {
  if (value == 0) return "0";
  char buffer[400];
  double magnitude = std::fabs(value);
  auto format = (magnitude >= 1e-7 && magnitude < 1e21) ? std::chars_format::fixed : std::chars_format::scientific;
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace report
