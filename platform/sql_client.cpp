/*
 * Picks one MySQL client library for the process, looks up its functions by name and hands them
 * out as a table of pointers. The first call of Bound or BoundLibraryPath builds the shared
 * Binding, which chooses a library and then resolves its calls; later calls reuse that outcome,
 * whether success or failure. FieldNames works through such a table and reads column names from a
 * result the caller still owns.
 */
#include "platform/sql_client.h"

#include <errmsg.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/library_loader.h"
#include "platform/settings_store.h"
#include "platform/text_encoding.h"

namespace platform::sql::client {
namespace {

// Every client library since MySQL 3.23 starts MYSQL_FIELD with the name.
static_assert(offsetof(MYSQL_FIELD, name) == 0);

#ifdef _WIN32
const char* const kHostLibraries[] = {"libmysql.dll", "libmariadb.dll"};
// Tried in order when the process has none of the libraries looked for: first the file in the
// module's own folder, then the bare name, which is left to the system's search.
std::vector<std::string> OwnLibraryFiles() {
  return {OwnDirectory() + "libmariadb.dll", "libmariadb.dll"};
}
#else
const char* const kHostLibraries[] = {"libmysqlclient.so", "libmariadb.so"};
std::vector<std::string> OwnLibraryFiles() { return {"libmariadb.so.3"}; }
#endif

// The calls of the client library `library`, or the first one it lacks.
Result<Api> CallsOf(LibraryHandle library) {
  Api api;
  std::string missing;
  // `fn` is a reference to a member of `api`, so its declared type supplies the type of the cast.
  // Only the first needed name that is absent is kept for the message; an optional one simply
  // stays null.
  const auto resolve = [&](const char* name, auto& fn, bool needed) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(FindRoutine(library, name));
    if (!fn && needed && missing.empty()) missing = name;
  };
  resolve("mysql_real_query", api.realQuery, true);
  resolve("mysql_store_result", api.storeResult, true);
  resolve("mysql_use_result", api.useResult, true);
  resolve("mysql_fetch_row", api.fetchRow, true);
  resolve("mysql_fetch_lengths", api.fetchLengths, true);
  resolve("mysql_num_fields", api.numFields, true);
  resolve("mysql_fetch_field_direct", api.fetchFieldDirect, true);
  resolve("mysql_free_result", api.freeResult, true);
  resolve("mysql_field_count", api.fieldCount, true);
  resolve("mysql_errno", api.errorNumber, true);
  resolve("mysql_error", api.errorText, true);
  resolve("mysql_character_set_name", api.characterSetName, true);
  // Optional, so callers must test the pointer before use; LastError falls back to "HY000" without
  // it.
  resolve("mysql_sqlstate", api.sqlState, false);
  // The connection is this library's: no other library may stand in.
  if (!missing.empty())
    return Error::Unavailable("MySQL 客户端库 " + LibraryPath(library) + " 缺少 " + missing + "，无法读取数据");
  return api;
}

// The library the host's connection most likely came from, with a
// reference of our own, or why none could be had.
Result<LibraryHandle> ChooseLibrary() {
  const std::string configured = LoadSettings().Text(kClientLibrarySetting);
  if (!configured.empty()) {
    // The handle is returned with its own reference, which Binding must release.
    if (LibraryHandle h = FindLoadedLibrary(configured)) return h;
    std::fprintf(stderr,
                 "stocktake: the client library %s named by the settings is not loaded; "
                 "looking for another\n",
                 configured.c_str());
  }
  for (const char* name : kHostLibraries)
    if (LibraryHandle h = FindLoadedLibrary(name)) return h;
  std::optional<Error> first;  // the first file's reason is the one told
  for (const std::string& file : OwnLibraryFiles()) {
    Result<LibraryHandle> loaded = LoadLibraryFile(file);
    if (loaded) return loaded;
    if (!first) first = loaded.error();
  }
  return Error::Unavailable("找不到 MySQL 客户端库：进程中没有，模块自带的也无法加载（" +
                            (first ? first->message : std::string()) + "）");
}

// Holds either a library with its calls and path, or a `failure` text with `library` null. Bound
// tells the two apart by `library` alone, so it may be set only after every needed call was found.
struct Binding {
  LibraryHandle library = nullptr;
  Api api;
  std::string path;
  std::string failure;

  Binding() {
    Result<LibraryHandle> found = ChooseLibrary();
    if (!found) {
      failure = found.error().message;
      return;
    }
    LibraryHandle chosen = *found;
    Result<Api> calls = CallsOf(chosen);
    if (!calls) {
      failure = calls.error().message;
      // The reference from ChooseLibrary is given back here, because `library` is still null and
      // the destructor would not know of it.
      ReleaseLibrary(chosen);
      return;
    }
    api = *calls;
    library = chosen;
    path = LibraryPath(chosen);
  }
  ~Binding() { ReleaseLibrary(library); }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
};

const Binding& TheBinding() {
  // A function-local static is built once, even when several threads arrive together. A failed
  // binding is kept too, so a library loaded later is not noticed.
  static const Binding binding;
  return binding;
}

}  // namespace

platform::Result<const Api*> Bound() {
  const Binding& binding = TheBinding();
  // The pointer refers into the static Binding, so callers may keep it without owning it.
  if (binding.library) return &binding.api;
  return StatementError(CR_UNKNOWN_ERROR, "HY000", binding.failure);
}

std::string BoundLibraryPath() { return TheBinding().path; }

platform::Result<std::vector<std::string>> FieldNames(const Api& api, MYSQL_RES* result,
                                                      const std::string& charset) {
  const unsigned count = api.numFields(result);
  std::vector<std::string> names;
  names.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const MYSQL_FIELD* field = api.fetchFieldDirect(result, i);
    if (!field) return StatementError(CR_UNKNOWN_ERROR, "HY000", kNoFields);
    // A missing name becomes an empty one instead of being skipped, so that position i in `names`
    // still matches column i of each row.
    names.push_back(CharsetToUtf8(field->name ? std::string(field->name) : std::string(), charset));
  }
  return names;
}

}  // namespace platform::sql::client
