// Date picker: one calendar date, shown as year-month-day, with a calendar
// that drops down from the button at its right end. Starts on the current
// date.
//
// The date can also be typed: clicking into the box selects its text, so
// typing 20240131 or 2024-01-31 replaces it at once; Enter or leaving the box
// takes the date (platform::ParseTypedDate). A text that is no date (abc,
// 2024-02-30) is not taken: it stays as typed, Enter says so in a message,
// and whoever uses the date asks refusal() first; Esc puts the last good
// date back.
#pragma once

#include <optional>
#include <string>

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

  // The message for a text in the box that is no date; nullopt when it is one.
  std::optional<std::string> refusal() const;
  // Focus on the box with its text selected, for the user to type again.
  void selectForRetyping();

  // Opens the calendar under the box (tests use it to look at the calendar).
  void showCalendar();
};

}  // namespace ui
