#include "extraction/RarArchive.h"
#include "helpers/Folders.h"
#include "helpers/PacedWait.h"
#include "platform/exui/ExUi.h"
#include "platform/Files.h"
#include "platform/Runtime.h"
#include "setup/Globals.h"
#include "setup/Handlers.h"
#include "setup/Payload.h"
#include "setup/SetupWindow.h"
#include "setup/Shortcuts.h"
#include "setup/UninstallEntry.h"

namespace {

const char kArchiveFileName[] = "\\zadirev.rar";
const char kFolderRejected[] = "所写目录格式错误，请重新选择目录!";
const char kInstallFailed[] = "安装失败，请关闭程序及安全软件重新运行安装";

// The bar measures time, not work: 100 steps of 20 ms before anything is written.
constexpr int32_t kProgressSteps = 100;
constexpr int32_t kStepMilliseconds = 20;

using namespace SetupWindow;

Text InstallPathText() { return ReadText(编辑框EX_安装路径, 内容); }

[[noreturn]] void EndWithInstallFailure() {
    ShowMessageBox(kInstallFailed, kMessageOk);
    EndProgram(0);
}

void RunInstallation() {
    for (int32_t step = 0; step < kProgressSteps; ++step) {
        WaitPumpingMessages(Given<int32_t>(kStepMilliseconds), Omitted<int32_t>());
        WriteInteger(进度条EX1, 位置, ReadInteger(进度条EX1, 位置) + 1);
    }

    if (WriteBytesToFile(InstallFolder + kArchiveFileName, kPayload, kPayloadSize) != 1) {
        EndWithInstallFailure();
    }

    Text archivePath = InstallFolder + kArchiveFileName;
    const Truth unpacked = ExtractArchive(archivePath, Omitted<Text>(), GivenVariable(InstallFolder));

    // The entry is written whatever the unpacking gave: the uninstaller is the
    // payload's first member, so what did land in the folder can go again.
    StartUninstallEntryThread(InstallFolder);
    // Going on after a failed unpacking would offer to start a product whose
    // files are missing, reporting the failure as a success. The end of the
    // program waits for the entry's thread.
    if (!unpacked) EndWithInstallFailure();

    // The boxes count as they stand now, so a change made while pacing counts.
    if (ReadInteger(选择框EX_开始菜单, 选中) == 1) CreateStartMenuShortcut();
    if (ReadInteger(选择框EX_系统桌面, 选中) == 1) CreateDesktopShortcut();

    WriteInteger(按钮EX_立即体验, 可视EX, 1);
    WriteInteger(按钮EX_立即体验, 左边, ReadInteger(按钮EX_安装按钮, 左边));
    WriteInteger(按钮EX_安装按钮, 可视EX, 0);
}

}  // namespace

void OnInstallClicked() {
    if (!FolderExists(InstallPathText())) {
        // The completed text only serves the creation; neither the box nor
        // InstallFolder gets the added backslash.
        Text folderToCreate = InstallPathText();
        EnsureFolderExists(folderToCreate);
    }
    InstallFolder = InstallPathText();
    if (!FolderExists(InstallPathText())) {
        ShowMessageBox(kFolderRejected, kMessageErrorIcon);
        return;
    }

    WriteInteger(按钮EX_安装按钮, 禁止EX, 1);
    // Closing the window while the bar is paced takes effect once the product is
    // installed, so the user never ends up with half an installation.
    ExUi::CloseHold holdCloseUntilInstalled;
    RunInstallation();
}
