// Placeholder until the preview command exists: the button does nothing.
#include "print/preview_command.h"

namespace print {

void RunPreviewCommand() {}

}  // namespace print
