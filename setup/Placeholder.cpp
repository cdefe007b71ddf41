/*
 * Shows one message saying the setup window is unfinished, then exits.
 */
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, "安装窗口尚未完成。", "信息：", MB_OK | MB_TASKMODAL);
    return 0;
}
