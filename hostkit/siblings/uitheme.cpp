// Stand-in for the host's UI theme: a background colour and the image group
// of the image buttons (a directory of numbered pictures, <n>.png, beside
// the libraries by default).
#include <cstdlib>

#include "host/routine_names.h"
#include "hostkit/siblings/stand_in.h"
#include "platform/library_loader.h"

STOCKTAKE_EXPORT int32_t STOCKTAKE_CALL ThemeBackground() STOCKTAKE_SYMBOL(HOST_ROUTINE_THEME_BACKGROUND);
STOCKTAKE_EXPORT const char* STOCKTAKE_CALL ThemeImageGroup()
    STOCKTAKE_SYMBOL(HOST_ROUTINE_THEME_IMAGE_GROUP);

int32_t STOCKTAKE_CALL ThemeBackground() {
  using namespace hostkit;
  Record({"外部接口_界面色_取背景颜色", {}});
  const auto answer = AnswerOr("外部接口_界面色_取背景颜色", std::to_string(0x00F5EBE1));
  return static_cast<int32_t>(std::strtol(answer.value_or("0").c_str(), nullptr, 0));
}

const char* STOCKTAKE_CALL ThemeImageGroup() {
  using namespace hostkit;
  Record({"外部接口_界面色_取超级按钮图片组", {}});
  static std::string result;
  return Hold(result, AnswerOr("外部接口_界面色_取超级按钮图片组",
                               platform::OwnDirectory() + "theme"));
}
