// Installation benchmark, run by hand through scripts/bench-install.sh:
//
//   install_bench [SETUP.EXE] [RUNS] [WINESERVER_PID DISPLAY_PID]
//   install_bench --nsis INSTALLER.EXE [RUNS]
//
// Each run starts setup.exe, clicks Install with real input and measures: the
// time from the launch to the window showing its proposed folder, and setup's
// resident memory then and at its peak; the time from the end of the pacing (the bar at
// 100) to the try-now button showing; the time a plain file-to-file copy of the
// unpacked files takes; and the processor time of setup, the wineserver and the
// display server (Linux processes; the last two given by their ids) while the
// bar is paced and while setup sits idle. With --nsis it runs a silent NSIS installer of the
// same files instead and measures its whole run and its peak memory. It prints
// one line per run and the median of each column.
#include <windows.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Owner.h"
#include "setup/ProductNames.h"
#include "setup/SetupWindow.h"
#include "tests/install/InstallDriver.h"
#include "tests/support/Cleanup.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/SetupWindowProbe.h"

namespace {

using namespace SetupWindowProbe;
using InstallDriver::WaitUntil;

using ProductNames::kUninstallKey;
const char kArchiveName[] = "zadirev.rar";
const char kCopyFolder[] = "C:\\quillmere-bench-copy";
const char kNsisFolder[] = "C:\\quillmere-bench-nsis";
constexpr DWORD kInstallTimeout = 120000;
constexpr double kMiB = 1024.0 * 1024.0;

// Whose processor time counts: setup itself, then the Linux processes that do
// its work for it.
enum Counted { kSetup, kWineserver, kDisplay, kCounted };

struct RunFigures {
    double launchMs = 0;      // to the window showing the proposed folder
    double windowRssMiB = 0;  // resident memory then
    double peakRssMiB = 0;    // the most it held, read once installed
    double afterPacingMs = 0;
    double copyMs = 0;
    double pacingShare[kCounted] = {};  // of one core
    double idleShare[kCounted] = {};    // the same, for two seconds before the click
    double pacingTotal = 0;             // the counted processes together
    double idleTotal = 0;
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

// The Linux side of this machine, read through drive Z: (its root).
std::string ReadHostFile(const std::string& path) {
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    std::string text;
    if (!file.valid()) return text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) text.append(chunk, read);
    return text;
}

// Processor time of a Linux process, in milliseconds: the run times of all
// its threads to the nanosecond (schedstat), or else utime plus stime of its
// stat in ticks of 10 ms; 0 when unknown.
double HostProcessorMs(DWORD pid) {
    if (pid == 0) return 0;
    std::string folder = "Z:\\proc\\" + std::to_string(pid);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\task\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        double ns = 0;
        bool any = false;
        do {
            if (found.cFileName[0] == '.') continue;
            std::string stat = ReadHostFile(folder + "\\task\\" + found.cFileName + "\\schedstat");
            if (stat.empty()) continue;
            ns += std::strtod(stat.c_str(), nullptr);
            any = true;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        if (any && ns > 0) return ns / 1e6;
    }
    std::string stat = ReadHostFile(folder + "\\stat");
    // The name in parentheses may hold spaces; the fields count from after it.
    size_t name = stat.rfind(')');
    if (name == std::string::npos) return 0;
    unsigned long long ticks = 0;
    int index = 2;  // the state is field 3
    for (size_t at = name + 2; at < stat.size() && index < 15; ++at) {
        if (stat[at] != ' ') continue;
        ++index;
        if (index == 14 || index == 15) ticks += std::strtoull(stat.c_str() + at + 1, nullptr, 10);
    }
    return ticks * 10.0;  // USER_HZ is 100 on Linux
}

// The Linux process of a program of this Wine prefix, by its name; 0 if none.
DWORD FindHostProcess(const char* name) {
    char prefix[MAX_PATH] = {};
    if (GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix) == 0) return 0;
    std::string wanted = std::string("WINEPREFIX=") + prefix;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    DWORD pid = 0;
    do {
        if (found.cFileName[0] < '0' || found.cFileName[0] > '9') continue;
        std::string folder = std::string("Z:\\proc\\") + found.cFileName;
        if (ReadHostFile(folder + "\\comm") != std::string(name) + "\n") continue;
        std::string environment = ReadHostFile(folder + "\\environ");
        for (size_t at = 0; at < environment.size(); at = environment.find('\0', at) + 1) {
            if (environment.compare(at, wanted.size() + 1, wanted.c_str(), wanted.size() + 1) == 0) {
                pid = std::strtoul(found.cFileName, nullptr, 10);
                break;
            }
            if (environment.find('\0', at) == std::string::npos) break;
        }
    } while (pid == 0 && FindNextFileA(search, &found));
    FindClose(search);
    return pid;
}

// The processor time of each counted process, in milliseconds.
struct ProcessorTimes {
    double Ms[kCounted] = {};
};

// setup counts through its Linux process where that is found (hostPids[kSetup]),
// to the nanosecond, else through what Wine reports.
ProcessorTimes ReadProcessorTimes(HANDLE setup, const DWORD hostPids[kCounted]) {
    ProcessorTimes times;
    times.Ms[kSetup] = hostPids[kSetup] != 0 ? HostProcessorMs(hostPids[kSetup]) : ProcessorMs(setup);
    for (int counted = kWineserver; counted < kCounted; ++counted) {
        times.Ms[counted] = HostProcessorMs(hostPids[counted]);
    }
    return times;
}

// Each process's share of one core between two readings, and their total.
double Shares(const ProcessorTimes& from, const ProcessorTimes& to, double elapsedMs, double shares[kCounted]) {
    double total = 0;
    for (int counted = 0; counted < kCounted; ++counted) {
        shares[counted] = (to.Ms[counted] - from.Ms[counted]) / elapsedMs;
        total += shares[counted];
    }
    return total;
}

// Resident memory of a process now and at its peak, in MiB.
bool ReadResidentMiB(HANDLE process, double& now, double& peak) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return false;
    now = counters.WorkingSetSize / kMiB;
    peak = counters.PeakWorkingSetSize / kMiB;
    return true;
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

bool MeasureOneRun(const std::string& executable, const DWORD processes[kCounted], RunFigures& figures) {
    RemoveTraces(std::string());
    SetupProcess setup;
    double launched = NowMs();
    if (!setup.Start(executable)) return Fail("setup.exe did not start");
    // The window counts as open once it shows the proposed folder, that is
    // once its created handler has run.
    HWND window = nullptr, path = nullptr;
    std::string folder;
    PollFinely([&] {
        if (window == nullptr) {
            WindowSearch search{setup.Id(), nullptr};
            EnumWindows(MatchHost, reinterpret_cast<LPARAM>(&search));
            window = search.Found;
        }
        if (window != nullptr && path == nullptr) path = FindControl(window, 编辑框EX_安装路径);
        return path != nullptr && (folder = ReadContent(path)).find("tolvan") != std::string::npos;
    }, 20000);
    figures.launchMs = NowMs() - launched;
    if (window == nullptr) return Fail("no setup window");
    if (folder.empty()) return Fail("no proposed folder");
    KernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, setup.Id()));
    if (!process.valid()) return Fail("cannot query setup's process");
    double peak = 0;
    if (!ReadResidentMiB(process.get(), figures.windowRssMiB, peak)) return Fail("cannot read setup's memory");
    DWORD hostPids[kCounted] = {FindHostProcess("setup.exe"), processes[kWineserver], processes[kDisplay]};
    HWND install = FindControl(window, 按钮EX_安装按钮);
    HWND tryNow = FindControl(window, 按钮EX_立即体验);
    HWND progress = FindControl(window, 进度条EX1);
    RemoveTraces(folder);

    // What an idle setup.exe costs under this Wine, to set the pacing against.
    MoveMouse(CentreOf(install));
    double idleStart = NowMs();
    ProcessorTimes cpuIdleStart = ReadProcessorTimes(process.get(), hostPids);
    Sleep(2000);
    figures.idleTotal =
        Shares(cpuIdleStart, ReadProcessorTimes(process.get(), hostPids), NowMs() - idleStart, figures.idleShare);

    ClickWithoutPause(install);
    if (!PollFinely([&] { return IsDisabled(install); }, 5000)) return Fail("Install did not start");
    double pacingStart = NowMs();
    ProcessorTimes cpuAtStart = ReadProcessorTimes(process.get(), hostPids);
    // Each look at the bar is a request to the wineserver, whose time counts:
    // the share is taken over the first 90 steps, watched every 50 ms, and
    // only the last steps are watched finely for the end of the pacing.
    if (!WaitUntil([&] { return ReadPosition(progress) >= 90; }, 20000)) return Fail("the bar never reached 90");
    double sharesEnd = NowMs();
    ProcessorTimes cpuAtEnd = ReadProcessorTimes(process.get(), hostPids);
    if (!PollFinely([&] { return ReadPosition(progress) >= 100; }, 20000)) return Fail("the bar never reached 100");
    double pacingEnd = NowMs();
    if (!PollFinely([&] { return IsShown(tryNow); }, kInstallTimeout)) return Fail("no try-now button");
    double installed = NowMs();

    figures.afterPacingMs = installed - pacingEnd;
    figures.pacingTotal = Shares(cpuAtStart, cpuAtEnd, sharesEnd - pacingStart, figures.pacingShare);
    double now = 0;
    if (!ReadResidentMiB(process.get(), now, figures.peakRssMiB)) return Fail("cannot read setup's memory");
    bool complete = InstallDriver::IsFile(folder + "\\vextorin.exe");
    // The entry comes from a thread of its own; it is removed only once written.
    bool entered = WaitUntil([] { return ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, "lujing").found; }, 10000);
    PressKey(window, VK_ESCAPE);
    setup.WaitForExit(10000);

    double copyStart = NowMs();
    bool copied = CopyMembers(folder, kCopyFolder, true, figures);
    figures.copyMs = NowMs() - copyStart;

    RemoveTraces(folder);
    if (!complete) return Fail("vextorin.exe was not installed");
    if (!entered) return Fail("no uninstall entry was written");
    if (!copied) return Fail("the copy of the members failed");
    return true;
}

// One silent run of an NSIS installer into a folder of its own: the time from
// its launch to its end, and its peak memory, read as long as it runs.
bool MeasureNsisRun(const std::string& installer, RunFigures& figures) {
    Cleanup::RemovePath(kNsisFolder);
    std::string commandLine = "\"" + installer + "\" /S /D=" + kNsisFolder;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    double launched = NowMs();
    if (!CreateProcessA(installer.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        return Fail("the NSIS installer did not start");
    }
    KernelHandle process(info.hProcess);
    KernelHandle thread(info.hThread);
    double now = 0, peak = 0;
    while (WaitForSingleObject(process.get(), 1) == WAIT_TIMEOUT) {
        double reading = 0;
        if (ReadResidentMiB(process.get(), now, reading) && reading > peak) peak = reading;
    }
    figures.afterPacingMs = NowMs() - launched;
    figures.peakRssMiB = peak;
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    bool complete = InstallDriver::IsFile(std::string(kNsisFolder) + "\\vextorin.exe");
    Cleanup::RemovePath(kNsisFolder);
    if (code != 0) return Fail("the NSIS installer failed");
    if (!complete) return Fail("the NSIS installer did not install vextorin.exe");
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const char* label, const RunFigures& figures) {
    std::printf("%-8s %8.0f %9.1f %9.1f %12.1f %10.1f %7.2f %9.2f%% %9.2f%% %9.2f%% %9.2f%% %9.2f%%\n", label,
                figures.launchMs, figures.windowRssMiB, figures.peakRssMiB, figures.afterPacingMs, figures.copyMs,
                figures.afterPacingMs / figures.copyMs, figures.pacingShare[kSetup] * 100,
                figures.pacingShare[kWineserver] * 100, figures.pacingShare[kDisplay] * 100,
                figures.pacingTotal * 100, figures.idleTotal * 100);
    std::fflush(stdout);
}

void PrintNsisRow(const char* label, const RunFigures& figures) {
    std::printf("%-8s %10.1f %9.1f\n", label, figures.afterPacingMs, figures.peakRssMiB);
    std::fflush(stdout);
}

double Median(const std::vector<RunFigures>& all, double RunFigures::*field) {
    std::vector<double> values;
    for (const RunFigures& figures : all) values.push_back(figures.*field);
    return Median(values);
}

double MedianShare(const std::vector<RunFigures>& all, double (RunFigures::*field)[kCounted], int counted) {
    std::vector<double> values;
    for (const RunFigures& figures : all) values.push_back((figures.*field)[counted]);
    return Median(values);
}

int RunNsis(const std::string& installer, int runs) {
    std::printf("%s\n", installer.c_str());
    std::printf("%-8s %10s %9s\n", "run", "install", "peak-rss");
    std::vector<RunFigures> all;
    for (int run = 1; run <= runs; ++run) {
        RunFigures figures;
        if (!MeasureNsisRun(installer, figures)) return 1;
        PrintNsisRow(std::to_string(run).c_str(), figures);
        all.push_back(figures);
    }
    RunFigures middle;
    middle.afterPacingMs = Median(all, &RunFigures::afterPacingMs);
    middle.peakRssMiB = Median(all, &RunFigures::peakRssMiB);
    PrintNsisRow("median", middle);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--nsis") {
        int runs = argc > 3 ? std::atoi(argv[3]) : 5;
        return RunNsis(argv[2], runs < 1 ? 1 : runs);
    }
    std::string executable = argc > 1 ? argv[1] : SetupExecutable();
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (runs < 1) runs = 1;
    DWORD hostPids[kCounted] = {};
    if (argc > 4) {
        hostPids[kWineserver] = static_cast<DWORD>(std::strtoul(argv[3], nullptr, 10));
        hostPids[kDisplay] = static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10));
    }

    std::printf("%s\n", executable.c_str());
    std::printf("%-8s %8s %9s %9s %12s %10s %7s %10s %10s %10s %10s %10s\n", "run", "launch", "rss-win",
                "rss-peak", "after-pacing", "copy", "ratio", "cpu-setup", "cpu-server", "cpu-x", "cpu-pacing",
                "cpu-idle");
    std::vector<RunFigures> all;
    for (int run = 1; run <= runs; ++run) {
        RunFigures figures;
        if (!MeasureOneRun(executable, hostPids, figures)) return 1;
        PrintRow(std::to_string(run).c_str(), figures);
        all.push_back(figures);
    }
    RunFigures middle = all.back();
    for (double RunFigures::*field : {&RunFigures::launchMs, &RunFigures::windowRssMiB, &RunFigures::peakRssMiB,
                                      &RunFigures::afterPacingMs, &RunFigures::copyMs, &RunFigures::pacingTotal,
                                      &RunFigures::idleTotal}) {
        middle.*field = Median(all, field);
    }
    for (int counted = 0; counted < kCounted; ++counted) {
        middle.pacingShare[counted] = MedianShare(all, &RunFigures::pacingShare, counted);
        middle.idleShare[counted] = MedianShare(all, &RunFigures::idleShare, counted);
    }
    PrintRow("median", middle);
    std::printf("members  %d files, %.1f MiB (times in ms, memory in MiB)\n", middle.copiedFiles,
                middle.copiedBytes / kMiB);
    return 0;
}
