// Resident memory of this process, from /proc/self/status, in kilobytes.
#pragma once

#include <cstdint>

namespace bench {

int64_t ResidentKb();      // VmRSS now
int64_t PeakResidentKb();  // VmHWM since start or the last reset
// Sets the peak back to the current resident size (Linux clear_refs 5), so
// a phase's peak is its own. False when the kernel does not allow it.
bool ResetPeakResident();

}  // namespace bench
