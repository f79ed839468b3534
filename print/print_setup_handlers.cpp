/*
 * Reacts to clicks and tab changes in the print setup window and keeps dependent controls
 * consistent. The statistic list is derived from the ticked print columns and the computed
 * columns, and is rebuilt on entering the totals and colours tab. Saved ticks wait in the dialog's
 * pending list until their titles appear there. The four colour-scheme boxes exclude one another,
 * and a trio of colour pickers is enabled only by its own custom box.
 */
#include "print/print_setup_handlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "print/formula_windows.h"
#include "print/preview_command.h"
#include "print/print_setup_dialog.h"
#include "ui/widgets/list_view_rows.h"
#include "ui/windows/print_setup_definition.h"

namespace print {

namespace {

void EnableRowColours(PrintSetupDialog& d, bool enabled) {
  for (ui::ColourPicker* picker : d.rowColours) picker->setEnabled(enabled);
}

void EnableColumnColours(PrintSetupDialog& d, bool enabled) {
  for (ui::ColourPicker* picker : d.columnColours) picker->setEnabled(enabled);
}

// Called with true only for 打统计; both other choices turn these controls off without clearing their
// ticks or text.
void EnableStatisticChoice(PrintSetupDialog& d, bool enabled) {
  d.statisticColumns->setEnabled(enabled);
  d.selectAllStatisticColumns->setEnabled(enabled);
  d.statisticPlaces->setEnabled(enabled);
}

// Setting the boxes and refilling the statistic list happen in one pass: ticking lists every print
// column, unticking leaves the list empty. Computed columns come back when RebuildStatisticColumns
// next runs.
void SelectAllPrintColumnsClicked(PrintSetupDialog& d) {
  const bool all = d.selectAllPrintColumns->isChecked();
  d.statisticColumns->clear();
  for (int i = 0; i < d.printColumns->count(); ++i) {
    d.printColumns->setChecked(i, all);
    if (all) d.statisticColumns->addItem(d.printColumns->itemText(i));
  }
}

void SelectAllStatisticColumnsClicked(PrintSetupDialog& d) {
  const bool all = d.selectAllStatisticColumns->isChecked();
  for (int i = 0; i < d.statisticColumns->count(); ++i) d.statisticColumns->setChecked(i, all);
}

}  // namespace

void RefillStatisticColumnsFromPrintColumns(PrintSetupDialog& d) {
  d.statisticColumns->clear();
  for (int i = 0; i < d.printColumns->count(); ++i)
    if (d.printColumns->isChecked(i)) d.statisticColumns->addItem(d.printColumns->itemText(i));
}

void TickPendingStatisticColumns(PrintSetupDialog& d) {
  std::vector<std::string>& pending = d.pendingStatisticTicks;
  // The iterator moves on only past titles that are not listed; erase already returns the next
  // one. With A, B, C pending and only A and C listed, both get ticked and B stays pending for a
  // later call.
  for (auto it = pending.begin(); it != pending.end();) {
    const int item = d.statisticColumns->findExact(*it);
    if (item < 0) {
      ++it;
      continue;
    }
    d.statisticColumns->setChecked(item, true);
    it = pending.erase(it);
  }
}

// Ticks are carried over by title, not by position, because positions shift when print columns
// change. A title that is not listed again loses its tick, as it is not put back among the pending
// ones.
void RebuildStatisticColumns(PrintSetupDialog& d) {
  // What was ticked stays ticked where it is listed again.
  std::vector<std::string> ticked;
  // Has to be read before the refill below, which clears the list and its ticks with it.
  for (int i = 0; i < d.statisticColumns->count(); ++i)
    if (d.statisticColumns->isChecked(i)) ticked.push_back(d.statisticColumns->itemText(i));
  RefillStatisticColumnsFromPrintColumns(d);
  for (int r = 0; r < d.computedColumns->rowCount(); ++r)
    d.statisticColumns->addItem(d.computedColumns->cellText(r, 0));
  const bool all = d.selectAllStatisticColumns->isChecked();
  for (int i = 0; i < d.statisticColumns->count(); ++i) {
    const std::string title = d.statisticColumns->itemText(i);
    if (all || std::find(ticked.begin(), ticked.end(), title) != ticked.end())
      d.statisticColumns->setChecked(i, true);
  }
  // Comes last so that pending titles can also match computed columns, which were added just
  // above.
  TickPendingStatisticColumns(d);
}

// Unticking changes nothing else, so all four scheme boxes can end up unticked. RestoreSettings
// calls this directly after setting the box, so it reads the box and not an event.
void DefaultColoursClicked(PrintSetupDialog& d) {
  if (!d.defaultColours->isChecked()) return;
  d.builtInColours->setChecked(false);
  d.customRows->setChecked(false);
  d.customColumns->setChecked(false);
  EnableRowColours(d, false);
  EnableColumnColours(d, false);
}

void BuiltInColoursClicked(PrintSetupDialog& d) {
  if (!d.builtInColours->isChecked()) return;
  EnableRowColours(d, false);
  EnableColumnColours(d, false);
  d.customRows->setChecked(false);
  d.customColumns->setChecked(false);
  d.defaultColours->setChecked(false);
}

// Unticking only locks this box's own pickers. Ticking clears the three other boxes and locks the
// column pickers before unlocking the row pickers, so the two trios are not left enabled together.
void CustomRowsClicked(PrintSetupDialog& d) {
  if (!d.customRows->isChecked()) {
    EnableRowColours(d, false);
    return;
  }
  d.customColumns->setChecked(false);
  d.defaultColours->setChecked(false);
  d.builtInColours->setChecked(false);
  EnableColumnColours(d, false);
  EnableRowColours(d, true);
}

void CustomColumnsClicked(PrintSetupDialog& d) {
  if (!d.customColumns->isChecked()) {
    EnableColumnColours(d, false);
    return;
  }
  d.customRows->setChecked(false);
  d.defaultColours->setChecked(false);
  d.builtInColours->setChecked(false);
  EnableRowColours(d, false);
  EnableColumnColours(d, true);
}

void WirePrintSetupHandlers(PrintSetupDialog& dialog) {
  // The handlers capture this raw pointer by value, so the dialog must stay at the same address
  // for as long as its controls can call them.
  PrintSetupDialog* d = &dialog;
  d->titleFont->onClicked([d] { d->fontDialog->open(); });
  d->cancel->onClicked([d] { d->window->close(); });
  d->preview->onClicked([] { RunPreviewCommand(); });
  // Print columns and computed columns can change on other tabs, so the statistic list is brought
  // up to date on arrival here.
  d->tabs->onTabChanged([d] {
    if (d->tabs->currentIndex() == ui::kTabTotalsColours) RebuildStatisticColumns(*d);
  });
  d->selectAllPrintColumns->onClicked([d] { SelectAllPrintColumnsClicked(*d); });
  d->selectAllStatisticColumns->onClicked([d] { SelectAllStatisticColumnsClicked(*d); });
  d->noTotals->onClicked([d] { EnableStatisticChoice(*d, false); });
  d->totals->onClicked([d] { EnableStatisticChoice(*d, false); });
  d->statistics->onClicked([d] { EnableStatisticChoice(*d, true); });
  d->defaultColours->onClicked([d] { DefaultColoursClicked(*d); });
  d->builtInColours->onClicked([d] { BuiltInColoursClicked(*d); });
  d->customRows->onClicked([d] { CustomRowsClicked(*d); });
  d->customColumns->onClicked([d] { CustomColumnsClicked(*d); });

  // Computed columns: 添加, and 修改 / 删除 from the list's right-click menu.
  d->addComputedColumn->onClicked([d] { OpenFormulaWindow(*d); });
  ui::OnRightClick(*d->computedColumns, [d] { d->popupMenu->popUp(); });
  d->popupMenu->onItemChosen(0, [d] { OpenFormulaEditWindow(*d); });
  d->popupMenu->onItemChosen(1, [d] { DeleteComputedColumn(*d); });
}

}  // namespace print
