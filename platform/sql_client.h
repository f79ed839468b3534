// The MySQL client library that statements on the host's connection go
// through: the one that opened the connection. A connection object belongs
// to the library that made it (its layout and its memory), so every call on
// it must go to that library, not to whichever one this binary was built
// against.
//
// Bound at the first use of a connection, once per process, in this order:
//   1. the library named by the setting "MySQL客户端库", when the process
//      has loaded a library of that file name;
//   2. the host's client library, already loaded in the process:
//      libmysql.dll, then libmariadb.dll (Windows); libmysqlclient.so.*,
//      then libmariadb.so.* (elsewhere);
//   3. the module's own Connector/C (libmariadb.dll from the module's folder,
//      libmariadb.so.3), loaded for it.
// Only calls whose C signatures every client library shares are used, and
// of the structures only what every layout agrees on: the rows (char**), the
// lengths (unsigned long*) and a field's first member, its name.
#pragma once

#include <mysql.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sql_result.h"
#include "platform/status.h"

namespace platform::sql::client {

// Function types as the client libraries declare them (STDCALL, that is
// __stdcall, on Windows).
struct Api {
  decltype(&mysql_real_query) realQuery = nullptr;
  decltype(&mysql_store_result) storeResult = nullptr;
  decltype(&mysql_use_result) useResult = nullptr;
  decltype(&mysql_fetch_row) fetchRow = nullptr;
  decltype(&mysql_fetch_lengths) fetchLengths = nullptr;
  decltype(&mysql_num_fields) numFields = nullptr;
  decltype(&mysql_fetch_field_direct) fetchFieldDirect = nullptr;
  decltype(&mysql_free_result) freeResult = nullptr;
  decltype(&mysql_field_count) fieldCount = nullptr;
  decltype(&mysql_errno) errorNumber = nullptr;
  decltype(&mysql_error) errorText = nullptr;
  decltype(&mysql_character_set_name) characterSetName = nullptr;
  decltype(&mysql_sqlstate) sqlState = nullptr;  // may be null: libraries before 4.1
};

// The bound library's calls (never null), or the error to report when no
// client library could be bound (its message fit for the user).
platform::Result<const Api*> Bound();

// Path of the bound library's file, "" when none is bound; for messages and
// tests.
std::string BoundLibraryPath();

// The names of the columns of a result (the first member of MYSQL_FIELD),
// from the connection's `charset` into UTF-8; an error when the library
// gives no field for one of them (a result it could not describe). The
// result stays the caller's to free.
platform::Result<std::vector<std::string>> FieldNames(const Api& api, MYSQL_RES* result,
                                                      const std::string& charset);
inline constexpr char kNoFields[] = "the columns of the result set could not be read";

// The name of the setting that picks the client library.
inline constexpr char kClientLibrarySetting[] = "MySQL客户端库";

}  // namespace platform::sql::client
