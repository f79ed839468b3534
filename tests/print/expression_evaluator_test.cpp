/*
 * Pins down the evaluator through its text results: a good expression gives a decimal text, and
 * one it cannot work out gives empty text, not an error. One evaluator serves a whole table of
 * cases, so a case also runs on whatever state the earlier ones left. The number formatter is then
 * checked alone, by reading its text back.
 */
#include "report/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using report::ExpressionEvaluator;
using report::FormatEvaluatedNumber;

// An implied product ranks with a written one: " 5*12(52+13)/(14-3)- 5" is 5*12*65/11-5, so
// 3900/11-5.
TEST(ExpressionEvaluator, ComputesArithmeticAsShortestDecimalText) {
  struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"12*3", "36"},
      {" 5", "5"},                        // a lone reference as the formula test sees it
      {" 5- 5*2", "-5"},                  // [入库数量]-[出库数量]*2 under test
      {"(1+2)*(3-1)/4", "1.5"},
      {"((2+3)*(4-(1+1)))/-5", "-2"},
      {"0.1+0.2", "0.30000000000000004"},
      {"1/3", "0.3333333333333333"},
      {"30-12", "18"},
      {"12(52+13)", "780"},               // the dialogs' example: a number before "(" multiplies
      {" 5*12(52+13)/(14-3)- 5", "349.54545454545456"},
      {"(2)(3)", "6"},
      {"2 (3)", "6"},
      {"log10(100)", "2"},                // a digit ending a name is not a product
      {"1.5e3", "1500"},
      {"2e-3(1000)", "2"},
      {"-0*1", "0"},
      {"123456789012", "123456789012"},
      {"1e21", "1e+21"},
      {"1e-8", "1e-08"},
  };
  ExpressionEvaluator evaluator;
  for (const auto& c : cases) EXPECT_EQ(evaluator.Evaluate(c.expression), c.value) << c.expression;
}

TEST(ExpressionEvaluator, GivesEmptyTextForAnythingItCannotEvaluate) {
  const char* cases[] = {
      "", "   ", "\t\n", "1+", "*2", "(1+2", "1+2)", "abc", "a=1", "2abc", "[入库数量]",
      "五", "1,2", "1/0", "0/0", "-1/0", "1e300*1e300", "sqrt(-1)", "12*3;rm -rf /",
      "system(\"ls\")",
  };
  ExpressionEvaluator evaluator;
  for (const char* expression : cases) EXPECT_EQ(evaluator.Evaluate(expression), "") << expression;
  // The explicit length 4 carries the NUL byte and "+2" into the view; without it the view would
  // end after "1".
  EXPECT_EQ(evaluator.Evaluate(std::string_view("1\0+2", 4)), "");
  // A failure leaves the evaluator usable.
  EXPECT_EQ(evaluator.Evaluate("2*2"), "4");
}

TEST(ExpressionEvaluator, SurvivesHugeAndDeepInput) {
  ExpressionEvaluator evaluator;
  std::string deep = std::string(20000, '(') + "1" + std::string(20000, ')');
  std::string result = evaluator.Evaluate(deep);
  EXPECT_TRUE(result == "1" || result.empty());
  std::string longSum;
  // 5000 times "1+" and a final "1" make 10001 characters and the sum 5001; the padding below
  // brings it to 30001.
  for (int i = 0; i < 5000; ++i) longSum += "1+";
  longSum += "1";
  EXPECT_EQ(evaluator.Evaluate(longSum), "5001");
  // Beyond the parser's 20000 characters a text is refused, not cut.
  EXPECT_EQ(evaluator.Evaluate(longSum + std::string(20000, ' ')), "");
}

TEST(ExpressionEvaluator, TextFormReadsBackToTheSameValue) {
  // Compared exactly, so one lost digit fails, even at the smallest subnormal and the largest
  // double.
  const double values[] = {0.1, 1.0 / 3, 123.456, -2.5e-7, 9.87654321e-8, 1e20, 1e21, 4.9e-324,
                           std::numeric_limits<double>::max(), 18.0};
  for (double value : values) {
    std::string text = FormatEvaluatedNumber(value);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
}
