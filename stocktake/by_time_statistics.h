// The by-time branch of the statistics run: every goods item that a
// document dated within DateFromText..DateToText moved, with its incoming
// and outgoing quantity in that range. Statement by statement, in two
// passes over the same documents; this is the reference way of counting.
//
// Statements and channels, in the order they run:
//   collection  incoming period statement       host    breadcrumb 008 after success
//               incoming lines of a document    direct
//               outgoing period statement       host    breadcrumb 008 after success
//               outgoing lines of a document    host    breadcrumb 008 after each success
//   quantities  incoming period statement       host
//               incoming lines of a document    host
//               outgoing period statement       direct
//               outgoing lines of a document    host
// A failed statement skips what it would have read; nothing here shows a
// message.
#pragma once

#include <string>
#include <vector>

#include "platform/sql_statement.h"

namespace stocktake {

// Year in plain decimal, month and day in two digits: 2007-01-05.
std::string DateText(int year, int month, int day);

// The first `count` characters (not bytes) of a UTF-8 text: the day part of
// an outgoing document's date field.
std::string FirstCharacters(const std::string& text, size_t count);

// select * from MasterTable where `开票日期`>='from' and `开票日期`<='to'
platform::sql::Statement IncomingPeriodStatement();
// select * from ExtraMasterTable where DATE_FORMAT(`ExtraDateField`,'%Y-%m-%d')>='from'
//   and DATE_FORMAT(`ExtraDateField`,'%Y-%m-%d')<='to'
platform::sql::Statement OutgoingPeriodStatement();

// One entry per document line that has a goods number, in collection order
// (incoming documents first), with the date of the line's document.
struct CollectedGoods {
  std::vector<std::string> goodsNos;
  std::vector<std::string> dates;
};

// The collection pass over DateFromText..DateToText.
CollectedGoods CollectTimeGoods();

// Replaces the by-time result: each goods number of G once (exact,
// case-sensitive comparison), at the place and with the date of its first
// occurrence, quantities 0; then CountTimeQuantities. Breadcrumb
// "1001_053_1001_012".
void BuildTimeKeys(const std::vector<std::string>& G, const std::vector<std::string>& D);

// Adds the incoming and outgoing quantities of the range to TimeInQty and
// TimeOutQty for the goods numbers of TimeKeys. Breadcrumb
// "1001_053_1001_013".
void CountTimeQuantities();

// The whole branch after the run's frame: sets DateFromText and DateToText,
// collects, and when something was collected builds the result. Returns
// whether any goods number was collected (TimeKeys then holds the rows).
bool RunByTimeStatistics(const std::string& dateFromText, const std::string& dateToText);

}  // namespace stocktake
