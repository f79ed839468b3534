// The process-wide connection table shared by the host and the module.
// The host registers the MYSQL connection it opened and hands the module the
// 32-bit handle; the module looks the connection up for every statement.
// Handles start at 1 and are never reused in a process, so a stale handle
// finds nothing instead of somebody else's connection.
//
// On 32-bit Windows the handle is the MYSQL* itself, as the host passes it,
// and there is no table (no libsqlaccess).
#pragma once

#include <cstdint>
#include <mysql.h>

#include "platform/export.h"

#if defined(_WIN32) && !defined(_WIN64)
inline int32_t sqlaccess_register(MYSQL* connection) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(connection));
}
inline MYSQL* sqlaccess_connection(int32_t handle) {
  return reinterpret_cast<MYSQL*>(static_cast<intptr_t>(handle));
}
inline void sqlaccess_release(int32_t) {}
#else
STOCKTAKE_EXPORT int32_t sqlaccess_register(MYSQL* connection);  // >= 1, 0 on failure
STOCKTAKE_EXPORT MYSQL* sqlaccess_connection(int32_t handle);    // NULL for 0 or unknown
STOCKTAKE_EXPORT void sqlaccess_release(int32_t handle);
#endif
