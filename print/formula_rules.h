// The rules of computed columns that need no window: the test form of a
// formula and the validation shared by adding and modifying one.
//
// A formula is arithmetic over column references "[" + title + "]". Its
// test form has every reference replaced by " 5"; the evaluator must give a
// value for it. A "[" without a "]" after it, or a "]" before the first
// "[", leaves no complete reference to replace: such a formula has no test
// form and is refused like one that does not evaluate.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace report {
class ExpressionEvaluator;
}  // namespace report

namespace print {

// nullopt when the formula holds an incomplete reference (above).
std::optional<std::string> MakeTestExpression(const std::string& formula);

// The rule a computed column breaks.
enum class FormulaFault {
  kEmpty,        // no title or no formula
  kWrong,        // a reference names no printed column, or it does not evaluate
  kTitleClashes, // another column has the title
};

// The names between "[" and the next "]", in order.
std::vector<std::string> ReferencedNames(const std::string& formula);

// Validation in its order: title or formula empty; a reference names no
// printed column (`isPrinted` decides) or the test form does not evaluate;
// the title clashes (`titleClashes` decides, so that adding and modifying
// can differ). nullopt when the column may be taken.
std::optional<FormulaFault> CheckFormula(const std::string& title, const std::string& formula,
                                         report::ExpressionEvaluator& evaluator,
                                         const std::function<bool(const std::string&)>& isPrinted,
                                         const std::function<bool(const std::string&)>& titleClashes);

}  // namespace print
