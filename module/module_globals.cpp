#include "module/module_globals.h"

#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"

namespace {

ModuleGlobals& Instance() {
  static ModuleGlobals globals;
  return globals;
}

bool initialised = false;

// Runs Shutdown when the library is unloaded (or the process ends): the
// destructor of a static of this library runs at dlclose.
struct UnloadGuard {
  ~UnloadGuard() { module::Shutdown(); }
};

}  // namespace

ModuleGlobals& Globals() { return Instance(); }

namespace module {

void EnsureInitialised() {
  if (initialised) return;
  initialised = true;
  ModuleGlobals& g = Instance();
  // Construction sends the Pager's own breadcrumb.
  g.PagerInstance = std::make_unique<Pager>();
  host::Breadcrumb(host::code::kModuleInitialised);
  static UnloadGuard unloadGuard;
}

void Shutdown() {
  if (!initialised) return;
  initialised = false;
  Instance() = ModuleGlobals{};
  host::SetBreadcrumbEmployee(std::nullopt);
}

}  // namespace module
