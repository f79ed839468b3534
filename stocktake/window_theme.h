// The host theme on StocktakeWindow: the background colour of the window,
// the page bar and its labels and buttons, and the image buttons' pictures.
#pragma once

namespace ui {
class ImageButton;
}

namespace stocktake {

class StocktakeWindow;

// Colour from `外部接口_界面色_取背景颜色` (left as it is when the theme
// library has no such routine), then the pictures of print, close, select
// and statistics.
void ApplyTheme(StocktakeWindow& window);

// Pictures a, b, c of the theme's image group as the normal, hover and
// pressed images of `button`; the group is asked for anew for each picture.
// A picture that cannot be loaded leaves that state without an image.
void SetButtonImages(ui::ImageButton& button, int a, int b, int c);

}  // namespace stocktake
