// The module's state from initialisation to unload. One instance, reached
// through Globals(); it outlives every entry call and every window. Handlers
// run one at a time on the UI thread, so nothing here is locked.
//
// Texts are UTF-8 copies owned here. Arrays are std::vector; row i of a
// result (counted from 1 in the messages and the page rule) is element i-1.
// The arrays of one result are parallel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Pager;

struct ModuleGlobals {
  // Arguments of the last entry call. EmployeeNo is no text at all (nullopt)
  // until the first entry call records one; breadcrumbs pass it as null then.
  std::optional<std::string> EmployeeNo;
  int32_t Connection = 0;
  std::string MasterTable;
  std::string DetailTable;
  std::string ExtraMasterTable;
  std::string ExtraDetailTable;
  std::string CategoryItem;

  std::unique_ptr<Pager> PagerInstance;
  int32_t CurrentPageNumber = 0;
  int32_t PageSize = 0;

  // By-time result.
  std::vector<std::string> TimeKeys;
  std::vector<std::string> TimeDates;
  std::vector<int32_t> TimeInQty;
  std::vector<int32_t> TimeOutQty;

  // By-location result.
  std::vector<std::string> LocationNos;
  std::vector<std::string> LocationNames;
  std::vector<int32_t> LocationInQty;
  std::vector<int32_t> LocationOutQty;

  int32_t TotalRowCount = 0;

  // Column layout tables, filled at window creation.
  std::vector<std::string> TimeColumnTitles;
  std::vector<int32_t> TimeColumnWidths;
  std::vector<std::string> LocationColumnTitles;
  std::vector<int32_t> LocationColumnWidths;
  std::vector<std::string> GoodsColumnTitles;
  std::vector<int32_t> GoodsColumnWidths;

  // By-goods-number result.
  std::vector<std::string> GoodsNos;
  std::vector<std::string> GoodsNames;
  std::vector<int32_t> GoodsInQty;
  std::vector<int32_t> GoodsOutQty;

  int32_t Ready = 0;  // 1 when no statistics run is in progress
  std::string DateFromText;
  std::string DateToText;
  std::string ExtraDateField;

  // Close guard of StocktakeWindow.
  int32_t GuardedWindow = 0;
  int32_t CloseAllowed = 0;

  // Last texts handed to the host by the information routines (GBK bytes);
  // each stays valid until the next call of the same routine.
  std::string VersionInfoText;
  std::string InterfaceInfoText;
};

// The one instance. Initialise() must have run (EnsureInitialised, module/).
ModuleGlobals& Globals();

namespace module {

// Runs initialisation once, on the first call of any exported routine (and
// of any front end that uses the module's code directly): creates the Pager,
// empties the arrays, sends the start breadcrumb.
void EnsureInitialised();

// Releases everything; the next EnsureInitialised starts afresh. Runs when
// the library is unloaded; tests call it to start from a clean module.
void Shutdown();

}  // namespace module
