// Test hook of the MySQL access layer: makes one of its calls fail as a
// lost connection or as a result set that cannot be read, so that tests can
// drive every failure path of a run on a real server. Disarmed it costs one
// comparison per call; nothing but tests arms it.
//
// Calls are counted from 1 after Arm: each statement sent (Execute*) is one
// call, each result taken (TakeResult, and the taking inside Execute*) is
// another. Call n fails, and with `fromThenOn` every later call too, which
// is what a connection that is really gone does.
#pragma once

namespace platform::sql::faults {

enum class Fault {
  kServerGone,        // 2006, the statement never reaches the server
  kLostDuringQuery,   // 2013
  kUnreadableResult,  // 2027, the records cannot be read
};

void Arm(int n, Fault fault, bool fromThenOn);
void Disarm();
// Calls counted since the last Arm (or Disarm).
int CallCount();

// Used by the access layer: counts one call, and tells whether it must fail.
bool NextCallFails(Fault* fault);

}  // namespace platform::sql::faults
