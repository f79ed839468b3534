// A paging-layer file reaching the layer below it: this compiles.
#include "host/host_codes.h"
#include "paging/pager.h"

int PagerCreatedCodeLength() { return sizeof host::code::kPagerCreated; }
