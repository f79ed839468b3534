// A stand-in for the person at the host: from the moment a QApplication
// exists in the process (whoever made it), every window the module shows is
// painted in full and closed again a moment later. A library of its own, so
// that a test program without Qt can use it.
#pragma once

// Windows titled "统计" closed so far.
extern "C" __attribute__((visibility("default"))) int ClosedStocktakeWindows();
