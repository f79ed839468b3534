// A paging-layer file reaching the layer above it: this must not compile.
#include "paging/pager.h"
#include "stocktake/context.h"

int EmptyConnection() { return stocktake::Context{}.connection; }
