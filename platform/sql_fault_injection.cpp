/*
 * Keeps one failure plan for the whole process; arming or disarming replaces it entirely, which
 * also restarts the count.
 */
#include "platform/sql_fault_injection.h"

namespace platform::sql::faults {
namespace {

struct Plan {
  bool armed = false;
  int failAt = 0;
  bool fromThenOn = false;
  Fault fault = Fault::kServerGone;
  int calls = 0;
};

Plan& CurrentPlan() {
  static Plan plan;
  return plan;
}

}  // namespace

void Arm(int n, Fault fault, bool fromThenOn) {
  CurrentPlan() = Plan{true, n, fromThenOn, fault, 0};
}

void Disarm() { CurrentPlan() = Plan{}; }

int CallCount() { return CurrentPlan().calls; }

bool NextCallFails(Fault* fault) {
  Plan& p = CurrentPlan();
  if (!p.armed) return false;
  const int n = ++p.calls;
  // With n = 2, call 1 passes and call 2 fails; call 3 passes again unless `fromThenOn` is set.
  if (n == p.failAt || (p.fromThenOn && n > p.failAt)) {
    *fault = p.fault;
    return true;
  }
  return false;
}

}  // namespace platform::sql::faults
