// module/: the three exported routines, the module's state between host
// calls, and the entry routine that builds a window's context.
//
// The module's state from initialisation to unload: only what must outlive
// a host call. One instance, reached through Globals(); handlers run one at
// a time on the UI thread, so nothing here is locked. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Pager;

struct ModuleGlobals {
  // The page bar's Pager, created at initialisation; it outlives every window.
  std::unique_ptr<Pager> PagerInstance;

  // Texts handed to the host by the information routines (GBK bytes), made
  // on the first call; they stay valid while the module is loaded.
  std::string VersionInfoText;
  std::string InterfaceInfoText;
};

// The one instance. Initialise() must have run (EnsureInitialised, module/).
ModuleGlobals& Globals();

namespace module {

// Runs initialisation once, on the first call of any exported routine:
// creates the Pager and sends the start breadcrumb.
void EnsureInitialised();

// Releases everything; the next EnsureInitialised starts afresh (and the
// breadcrumbs carry no employee number until the next entry call). Runs
// when the library is unloaded; tests call it to start from a clean module.
void Shutdown();

}  // namespace module
