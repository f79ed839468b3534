// Date picker: one calendar date, shown as year-month-day with a drop-down
// calendar. Starts on the current date.
#pragma once

#include "ui/widgets/control.h"

namespace ui {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

class DatePicker : public Control {
 public:
  explicit DatePicker(QWidget* parent);

  // An impossible date (month 13, 30 February) changes nothing; returns
  // whether the date was taken.
  bool setDate(const Date& date);
  Date date() const;
};

}  // namespace ui
