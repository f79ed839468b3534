#include "module/module_globals.h"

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
  // The arrays start empty; a restart after Shutdown begins from a fresh set.
  host::Breadcrumb("1001_053_1002_001");
  static UnloadGuard unloadGuard;
}

void Shutdown() {
  if (!initialised) return;
  initialised = false;
  Instance() = ModuleGlobals{};
}

}  // namespace module
