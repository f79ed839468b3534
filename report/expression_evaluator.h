// ExpressionEvaluator (the windows' 脚本组件1): arithmetic on a formula
// text whose column references have already been replaced by numbers.
// It computes only: muparser's grammar of decimal numbers, + - * / ^,
// parentheses and its built-in functions (sin, sqrt, min, ...); there are
// no variables, no assignments and nothing that reaches outside.
// A number written right before "(" multiplies it, as does ")(", so the
// dialogs' own example "12(52+13)" means 12*(52+13).
//
// Evaluate(text) gives the value as the shortest decimal text that reads
// back to the same double: plain digits with "." for 1e-7 <= |v| < 1e21
// ("36", "0.5", "-2.25"), exponent form beyond ("1e+21", "1e-08");
// -0 is "0". It gives "" for anything that cannot be evaluated: empty or
// blank text, a syntax error, an unknown name, more than one value
// ("1,2"), a value that is not finite (division by zero, overflow), or a
// text longer than the parser takes (20000 characters).
//
// One instance per window; not shared between threads. Never throws.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace report {

class ExpressionEvaluator {
 public:
  ExpressionEvaluator();
  ~ExpressionEvaluator();
  ExpressionEvaluator(const ExpressionEvaluator&) = delete;
  ExpressionEvaluator& operator=(const ExpressionEvaluator&) = delete;

  std::string Evaluate(std::string_view expression);

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

// The text form Evaluate uses for a finite value.
std::string FormatEvaluatedNumber(double value);

}  // namespace report
