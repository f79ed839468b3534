// Feedback while the module works on the UI thread (a statistics run): the
// wait cursor over the whole application, and windows kept painted between
// steps. Painting only: user input waits until the work is done, so nothing
// the user clicks can change the state the work is reading.
//
// Without a Qt application (the batch front end) both do nothing.
#pragma once

namespace ui {

// Wait cursor from construction to destruction; nests.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool active_ = false;
};

// Processes pending paint and timer events, leaving user input queued; at
// most about every 50 ms, so a caller may call it after every small step.
void KeepPainted();

}  // namespace ui
