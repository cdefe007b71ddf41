#include "setup/Program.h"

#include "helpers/Processes.h"
#include "platform/exui/ExUi.h"
#include "platform/Runtime.h"
#include "platform/shell/ShellFunctions.h"
#include "setup/Globals.h"
#include "setup/Handlers.h"
#include "setup/ProductNames.h"
#include "setup/SetupWindow.h"

void ProgramEntry() {
    InstallFolder = Text();
    RegisterExitCallback(ReleaseGlobals);
    ExUi::RegisterHandlers(kSetupHandlers, kSetupHandlerCount);
    Text error;
    // A description that cannot be read is a fault of the build; the tests
    // check the embedded one, so this stop is never meant to be seen.
    if (!ExUi::LoadWindow(安装窗口, error)) StopWithRuntimeError("安装窗口无法载入：" + error);
    RunMessageLoop();
    EndProgram(0);
}

void ReleaseGlobals() { Text().swap(InstallFolder); }

void OnSetupWindowCreated() {
    Text imageName = "marlquest.exe";
    TerminateProcessByName(GivenVariable(imageName), Omitted<Truth>());
    Text proposedFolder = ShellFunctions::GetSpecialFolderPath(ShellFunctions::程序数据目录) + ProductNames::kSubFolder;
    SetupWindow::WriteText(编辑框EX_安装路径, 内容, proposedFolder);
}
