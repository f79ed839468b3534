// A paging-layer file reaching the module's state: this must not compile.
#include "module/module_globals.h"
#include "paging/pager.h"

bool HasPager() { return Globals().PagerInstance != nullptr; }
