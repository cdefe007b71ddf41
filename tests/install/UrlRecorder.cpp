// Stands in for the user's browser: every address the shell hands it is
// appended, one a line, to urls.log beside this program.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    std::string address = commandLine;
    if (address.size() >= 2 && address.front() == '"' && address.back() == '"') {
        address = address.substr(1, address.size() - 2);
    }
    char log[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, log, sizeof log);
    std::string logPath = log;
    logPath = logPath.substr(0, logPath.find_last_of('\\')) + "\\urls.log";
    HANDLE file = CreateFileA(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    address += '\n';
    DWORD written = 0;
    WriteFile(file, address.data(), static_cast<DWORD>(address.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
