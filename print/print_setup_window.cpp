#include "print/print_setup_window.h"

#include "host/host_services.h"
#include "module/module_globals.h"

namespace print {

void PrintButtonClicked(ui::ListView* list) {
  host::Breadcrumb("1001_053_1001_007");
  OpenPrintSetup(list);
}

// The dialog itself follows; until then the button only records the list.
void OpenPrintSetup(ui::ListView* list) { Globals().PrintSourceList = list; }

}  // namespace print
