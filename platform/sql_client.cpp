#include "platform/sql_client.h"

#include <errmsg.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/library_loader.h"
#include "platform/settings_store.h"

namespace platform::sql::client {
namespace {

// Every client library since MySQL 3.23 starts MYSQL_FIELD with the name.
static_assert(offsetof(MYSQL_FIELD, name) == 0);

#ifdef _WIN32
const char* const kHostLibraries[] = {"libmysql.dll", "libmariadb.dll"};
std::vector<std::string> OwnLibraryFiles() {
  return {OwnDirectory() + "libmariadb.dll", "libmariadb.dll"};
}
#else
const char* const kHostLibraries[] = {"libmysqlclient.so", "libmariadb.so"};
std::vector<std::string> OwnLibraryFiles() { return {"libmariadb.so.3"}; }
#endif

template <typename Fn>
bool Resolve(LibraryHandle library, const char* name, Fn* fn, std::string* missing) {
  *fn = reinterpret_cast<Fn>(FindRoutine(library, name));
  if (!*fn && missing->empty()) *missing = name;
  return *fn != nullptr;
}

// The library the host's connection most likely came from, with a
// reference of our own, or why none could be had.
Result<LibraryHandle> ChooseLibrary() {
  const std::string configured = LoadSettings().Text(kClientLibrarySetting);
  if (!configured.empty()) {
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
    std::string missing;
    Resolve(chosen, "mysql_real_query", &api.realQuery, &missing);
    Resolve(chosen, "mysql_store_result", &api.storeResult, &missing);
    Resolve(chosen, "mysql_use_result", &api.useResult, &missing);
    Resolve(chosen, "mysql_fetch_row", &api.fetchRow, &missing);
    Resolve(chosen, "mysql_fetch_lengths", &api.fetchLengths, &missing);
    Resolve(chosen, "mysql_num_fields", &api.numFields, &missing);
    Resolve(chosen, "mysql_fetch_field_direct", &api.fetchFieldDirect, &missing);
    Resolve(chosen, "mysql_free_result", &api.freeResult, &missing);
    Resolve(chosen, "mysql_field_count", &api.fieldCount, &missing);
    Resolve(chosen, "mysql_errno", &api.errorNumber, &missing);
    Resolve(chosen, "mysql_error", &api.errorText, &missing);
    Resolve(chosen, "mysql_character_set_name", &api.characterSetName, &missing);
    std::string optional;
    Resolve(chosen, "mysql_sqlstate", &api.sqlState, &optional);
    if (!missing.empty()) {
      // The connection is this library's: no other library may stand in.
      failure = "MySQL 客户端库 " + LibraryPath(chosen) + " 缺少 " + missing + "，无法读取数据";
      ReleaseLibrary(chosen);
      return;
    }
    library = chosen;
    path = LibraryPath(chosen);
  }
  ~Binding() { ReleaseLibrary(library); }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
};

const Binding& TheBinding() {
  static const Binding binding;
  return binding;
}

}  // namespace

platform::Result<const Api*> Bound() {
  const Binding& binding = TheBinding();
  if (binding.library) return &binding.api;
  return StatementError(CR_UNKNOWN_ERROR, "HY000", binding.failure);
}

std::string BoundLibraryPath() { return TheBinding().path; }

std::optional<std::string> FieldName(const Api& api, MYSQL_RES* result, unsigned index) {
  const MYSQL_FIELD* field = api.fetchFieldDirect(result, index);
  if (!field) return std::nullopt;
  return field->name ? std::string(field->name) : std::string();
}

}  // namespace platform::sql::client
