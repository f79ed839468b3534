// The process-wide connection table shared by the host and the module.
// The host registers the MYSQL connection it opened and hands the module the
// 32-bit handle; the module looks the connection up for every statement.
// Handles start at 1 and are never reused in a process, so a stale handle
// finds nothing instead of somebody else's connection.
#pragma once

#include <cstdint>
#include <mysql.h>

#include "platform/export.h"

STOCKTAKE_EXPORT int32_t sqlaccess_register(MYSQL* connection);  // >= 1, 0 on failure
STOCKTAKE_EXPORT MYSQL* sqlaccess_connection(int32_t handle);    // NULL for 0 or unknown
STOCKTAKE_EXPORT void sqlaccess_release(int32_t handle);
