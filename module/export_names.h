// GBK names under which the module exports its three routines; hosts look
// them up by these bytes and call them through the pointer types below.
#pragma once

#include <cstdint>

#include "platform/export.h"

#define MODULE_ROUTINE_ENTRY "\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb2\xc4\xc1\xcf\xb9\xdc\xc0\xed\x5f\xc5\xcc\xb5\xe3"  // 外部接口_材料管理_盘点
#define MODULE_ROUTINE_VERSION_INFO "\xcf\xb5\xcd\xb3\xbd\xd3\xbf\xda\x5f\xc8\xa1\xb0\xe6\xb1\xbe\xd0\xc5\xcf\xa2"  // 系统接口_取版本信息
#define MODULE_ROUTINE_INTERFACE_INFO "\xcf\xb5\xcd\xb3\xbd\xd3\xbf\xda\x5f\xc8\xa1\xbd\xd3\xbf\xda\xd0\xc5\xcf\xa2"  // 系统接口_取接口信息

using ModuleEntryRoutine = int32_t(STOCKTAKE_CALL*)(int32_t connection, const char* employee,
                                                    const char* master, const char* detail,
                                                    const char* extraMaster,
                                                    const char* extraDetail,
                                                    const char* categoryItem);
using ModuleInfoRoutine = const char*(STOCKTAKE_CALL*)();
