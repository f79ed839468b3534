// PrintSetupWindow's click handlers and RebuildStatisticColumns. Wired to
// their controls by WirePrintSetupHandlers; creation runs some of them
// itself when it restores the colour scheme. None sends a breadcrumb.
#pragma once

namespace print {

struct PrintSetupDialog;

void WirePrintSetupHandlers(PrintSetupDialog& dialog);

// 统计列表框 := the ticked items of 显示列表框, then the computed columns'
// names, ticked where they were ticked before; then every item ticked when
// 统计列全选 is ticked.
void RebuildStatisticColumns(PrintSetupDialog& dialog);
// Ticks the listed items among the dialog's pending statistic ticks, which
// are then no longer pending.
void TickPendingStatisticColumns(PrintSetupDialog& dialog);
// Its first part alone (as the dialog opens): the ticked printable columns.
void RefillStatisticColumnsFromPrintColumns(PrintSetupDialog& dialog);

// The colour-scheme boxes, each after its box was ticked or unticked.
void DefaultColoursClicked(PrintSetupDialog& dialog);
void BuiltInColoursClicked(PrintSetupDialog& dialog);
void CustomRowsClicked(PrintSetupDialog& dialog);
void CustomColumnsClicked(PrintSetupDialog& dialog);

}  // namespace print
