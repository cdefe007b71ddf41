// A program for the run-program tests: it reports how it was started into the
// file that the environment names, once the event the environment names (if
// any) has been set.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Variable(const char* name) {
    char value[1024] = {};
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::string goEvent = Variable("RUN_PROBE_GO");
    if (!goEvent.empty()) {
        HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, goEvent.c_str());
        if (go != nullptr) {
            WaitForSingleObject(go, 60000);
            CloseHandle(go);
        }
    }

    // An inherited handle is the parent's event under the same value: setting
    // it is what the parent sees. Without inheritance the value names nothing.
    std::string handleValue = Variable("RUN_PROBE_HANDLE");
    bool inherited = !handleValue.empty() &&
                     SetEvent(reinterpret_cast<HANDLE>(std::strtoul(handleValue.c_str(), nullptr, 10)));

    char module[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, module, sizeof module);
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof folder, folder);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);

    std::string report = Variable("RUN_PROBE_REPORT");
    if (report.empty()) return 1;
    std::string partial = report + ".part";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) return 1;
    std::fprintf(file, "module=%s\ncommandline=%s\nfolder=%s\nshowflag=%d\nshow=%u\ninherited=%d\n",
                 module, GetCommandLineA(), folder, (startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0,
                 static_cast<unsigned>(startup.wShowWindow), inherited ? 1 : 0);
    std::fclose(file);
    // Renamed into place so that the test never reads half a report.
    MoveFileExA(partial.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING);
    return 0;
}
