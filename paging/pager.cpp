#include "paging/pager.h"

#include "host/host_services.h"

Pager::Pager() { host::Breadcrumb("1001_053_1031_001"); }
