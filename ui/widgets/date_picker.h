// Date picker: one calendar date, shown as year-month-day, with a calendar
// that drops down from the button at its right end. Starts on the current
// date.
//
// The date can also be typed: clicking into the box selects its text, so
// typing 20240131 or 2024-01-31 replaces it at once; Enter or leaving the box
// takes the date (platform::ParseTypedDate). A text that is no date is put
// back to the last good date when the box is left.
#pragma once

#include "platform/calendar_date.h"
#include "ui/widgets/control.h"

namespace ui {

using Date = platform::CalendarDate;

class DatePicker : public Control {
 public:
  explicit DatePicker(QWidget* parent);

  // An impossible date (month 13, 30 February) changes nothing; returns
  // whether the date was taken.
  bool setDate(const Date& date);
  // The date the box shows; a date typed but not yet confirmed counts.
  Date date() const;

  // Opens the calendar under the box (tests use it to look at the calendar).
  void showCalendar();
};

}  // namespace ui
