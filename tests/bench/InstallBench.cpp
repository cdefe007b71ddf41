// Installation benchmark, run by hand through scripts/bench-install.sh:
//
//   install_bench [SETUP.EXE] [RUNS]
//
// Each run starts setup.exe, clicks Install with real input and measures three
// things: the time from the end of the pacing (the bar at 100) to the try-now
// button showing; the time a plain file-to-file copy of the unpacked files
// takes; and setup's processor time while the bar is paced. It prints one line
// per run and the median of each column.
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Owner.h"
#include "setup/SetupWindow.h"
#include "tests/install/InstallDriver.h"
#include "tests/support/Cleanup.h"
#include "tests/system/RegistryRead.h"
#include "tests/window/SetupWindowProbe.h"

namespace {

using namespace SetupWindowProbe;
using InstallDriver::WaitUntil;

const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vextorin";
const char kArchiveName[] = "zadirev.rar";
const char kCopyFolder[] = "C:\\quillmere-bench-copy";
constexpr DWORD kInstallTimeout = 120000;

struct RunFigures {
    double afterPacingMs = 0;
    double copyMs = 0;
    double pacingCpuShare = 0;  // of one core
    double idleCpuShare = 0;    // the same, for two seconds before the click
    uint64_t copiedBytes = 0;
    int copiedFiles = 0;
};

double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

// User plus kernel time of the process, in milliseconds.
double ProcessorMs(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    auto value = [](const FILETIME& time) {
        return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return (value(kernel) + value(user)) / 10000.0;
}

// Polls without the 50 ms step of WaitUntil, so that moments are caught to
// about a millisecond.
template <typename Condition>
bool PollFinely(Condition condition, DWORD milliseconds) {
    for (DWORD start = GetTickCount(); !condition(); Sleep(1)) {
        if (GetTickCount() - start >= milliseconds) return false;
    }
    return true;
}

void RemoveTraces(const std::string& installFolder) {
    if (!installFolder.empty()) Cleanup::RemovePath(installFolder);
    Cleanup::RemovePath(kCopyFolder);
    Cleanup::RemoveInstallation();
}

// Copies every file below `from` to the same place below `to`, leaving out the
// archive at the top, which is not a member; false when a copy fails.
bool CopyMembers(const std::string& from, const std::string& to, bool top, RunFigures& figures) {
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == ".." || (top && lstrcmpiA(name.c_str(), kArchiveName) == 0)) continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = CopyMembers(from + "\\" + name, to + "\\" + name, false, figures);
        } else {
            ok = CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE) != FALSE;
            figures.copiedBytes += (static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
            ++figures.copiedFiles;
        }
    } while (ok && FindNextFileA(search, &found));
    FindClose(search);
    return ok;
}

// The button reacts to the release, and the pacing starts at once, so the
// release is sent without the settling pause of the probe's click.
void ClickWithoutPause(HWND control) {
    MoveMouse(CentreOf(control));
    MouseButton(true);
    INPUT release{};
    release.type = INPUT_MOUSE;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &release, sizeof release);
}

bool Fail(const char* what) {
    std::fprintf(stderr, "install_bench: %s\n", what);
    return false;
}

bool MeasureOneRun(const std::string& executable, RunFigures& figures) {
    RemoveTraces(std::string());
    SetupProcess setup;
    if (!setup.Start(executable)) return Fail("setup.exe did not start");
    HWND window = FindSetupWindow(setup.Id());
    if (window == nullptr) return Fail("no setup window");
    HWND install = FindControl(window, 按钮EX_安装按钮);
    HWND tryNow = FindControl(window, 按钮EX_立即体验);
    HWND progress = FindControl(window, 进度条EX1);
    HWND path = FindControl(window, 编辑框EX_安装路径);
    std::string folder;
    WaitUntil([&] { return !(folder = ReadContent(path)).empty(); }, 5000);
    if (folder.empty()) return Fail("no proposed folder");
    RemoveTraces(folder);

    KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, setup.Id()));
    if (!process.valid()) return Fail("cannot query setup's process times");

    // What an idle setup.exe costs under this Wine, to set the pacing against.
    MoveMouse(CentreOf(install));
    double idleStart = NowMs();
    double cpuIdleStart = ProcessorMs(process.get());
    Sleep(2000);
    figures.idleCpuShare = (ProcessorMs(process.get()) - cpuIdleStart) / (NowMs() - idleStart);

    ClickWithoutPause(install);
    if (!PollFinely([&] { return IsDisabled(install); }, 5000)) return Fail("Install did not start");
    double pacingStart = NowMs();
    double cpuAtStart = ProcessorMs(process.get());
    if (!PollFinely([&] { return ReadPosition(progress) >= 100; }, 20000)) return Fail("the bar never reached 100");
    double pacingEnd = NowMs();
    double cpuAtEnd = ProcessorMs(process.get());
    if (!PollFinely([&] { return IsShown(tryNow); }, kInstallTimeout)) return Fail("no try-now button");
    double installed = NowMs();

    figures.afterPacingMs = installed - pacingEnd;
    figures.pacingCpuShare = (cpuAtEnd - cpuAtStart) / (pacingEnd - pacingStart);
    bool complete = InstallDriver::IsFile(folder + "\\vextorin.exe");
    // The entry comes from a thread of its own; it is removed only once written.
    WaitUntil([] { return ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, "lujing").found; }, 10000);
    PressKey(window, VK_ESCAPE);
    setup.WaitForExit(10000);

    double copyStart = NowMs();
    bool copied = CopyMembers(folder, kCopyFolder, true, figures);
    figures.copyMs = NowMs() - copyStart;

    RemoveTraces(folder);
    if (!complete) return Fail("vextorin.exe was not installed");
    if (!copied) return Fail("the copy of the members failed");
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const char* label, const RunFigures& figures) {
    std::printf("%-8s %12.1f %10.1f %7.2f %9.2f%% %9.2f%%\n", label, figures.afterPacingMs, figures.copyMs,
                figures.afterPacingMs / figures.copyMs, figures.pacingCpuShare * 100, figures.idleCpuShare * 100);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string executable = argc > 1 ? argv[1] : SetupExecutable();
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (runs < 1) runs = 1;

    std::printf("%s\n", executable.c_str());
    std::printf("%-8s %12s %10s %7s %10s %10s\n", "run", "after-pacing", "copy", "ratio", "pacing-cpu", "idle-cpu");
    std::vector<RunFigures> all;
    for (int run = 1; run <= runs; ++run) {
        RunFigures figures;
        if (!MeasureOneRun(executable, figures)) return 1;
        PrintRow(std::to_string(run).c_str(), figures);
        all.push_back(figures);
    }
    auto median = [&](double RunFigures::*field) {
        std::vector<double> values;
        for (const RunFigures& figures : all) values.push_back(figures.*field);
        return Median(values);
    };
    RunFigures middle = all.back();
    middle.afterPacingMs = median(&RunFigures::afterPacingMs);
    middle.copyMs = median(&RunFigures::copyMs);
    middle.pacingCpuShare = median(&RunFigures::pacingCpuShare);
    middle.idleCpuShare = median(&RunFigures::idleCpuShare);
    PrintRow("median", middle);
    std::printf("members  %d files, %.1f MiB (times in ms)\n", middle.copiedFiles,
                middle.copiedBytes / (1024.0 * 1024.0));
    return 0;
}
