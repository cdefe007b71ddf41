#include "setup/Handlers.h"

#include "helpers/ShellOpen.h"
#include "platform/Programs.h"
#include "platform/Runtime.h"
#include "platform/shell/ShellFunctions.h"
#include "setup/Globals.h"
#include "setup/ProductNames.h"
#include "setup/Program.h"
#include "setup/SetupWindow.h"

const ExUi::HandlerEntry kSetupHandlers[] = {
    {"OnSetupWindowCreated", OnSetupWindowCreated, nullptr},
    {"OnInstallClicked", OnInstallClicked, nullptr},
    {"OnBrowseClicked", OnBrowseClicked, nullptr},
    {"OnCompanyLabelReleased", nullptr, OnCompanyLabelReleased},
    {"OnTryNowClicked", OnTryNowClicked, nullptr},
};
const int32_t kSetupHandlerCount = sizeof kSetupHandlers / sizeof kSetupHandlers[0];

namespace {

const char kFolderPrompt[] = "请选择Dovrantel安装目录";

}  // namespace

void OnBrowseClicked() {
    Text chosen = ShellFunctions::BrowseForFolder(kFolderPrompt, Omitted<Truth>());
    // Cancelled, or nothing with a file-system path: the box keeps its text.
    if (chosen.empty()) return;
    SetupWindow::WriteText(编辑框EX_安装路径, 内容, chosen + ProductNames::kSubFolder);
}

void OnCompanyLabelReleased(int32_t /*packedPosition*/, int32_t /*keyState*/) {
    Text address = kWebsiteAddress;
    ShellOpen(address);
}

void OnTryNowClicked() {
    Text program = InstallFolder + "\\" + ProductNames::kProgramFile;
    RunProgram(program, 0, Omitted<int32_t>());
    EndProgram(0);
}
