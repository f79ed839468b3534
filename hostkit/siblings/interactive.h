// Interactive answers of the stand-in host routines, for the demo: with
// HOSTKIT_INTERACTIVE=1 and a QApplication in the process (the module made
// it when it opened its window) the pickers show a dialog listing the rows
// of the host table they pick from, and coded messages are shown in a
// message box. Tests leave HOSTKIT_INTERACTIVE unset (or set an answer), so
// nothing here ever waits for a person during a test run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostkit {

bool Interactive();

struct PickColumn {
  std::string field;   // field of the table, read as text
  std::string header;  // column heading in the dialog
};

struct PickRequest {
  std::string caption;              // window title
  std::string table;                // host table, e.g. personmanage_sort
  std::vector<PickColumn> columns;  // the first is what the answer lists
};

// The key texts of the rows the user ticked, in list order, joined by ",";
// "" when the user cancels or ticks nothing. nullopt when no dialog can be
// shown (not interactive), so the caller falls back to its usual answer.
std::optional<std::string> PickInteractively(int32_t connection, const PickRequest& request);

// Shows `text` to the user; false when not interactive.
bool ShowInteractively(const std::string& caption, const std::string& text);

}  // namespace hostkit
