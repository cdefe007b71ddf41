#include "setup/SetupWindow.h"

#include "platform/exui/ExUi.h"

namespace SetupWindow {

Text ReadText(const char* control, const char* property) {
    return ExUi::ReadText(安装窗口, control, property);
}

int32_t ReadInteger(const char* control, const char* property) {
    return ExUi::ReadInteger(安装窗口, control, property);
}

void WriteText(const char* control, const char* property, const Text& value) {
    ExUi::WriteText(安装窗口, control, property, value);
}

void WriteInteger(const char* control, const char* property, int32_t value) {
    ExUi::WriteInteger(安装窗口, control, property, value);
}

}  // namespace SetupWindow
