#include "platform/Programs.h"

#include <windows.h>

namespace {

constexpr DWORD kInputIdleMilliseconds = 1000;

// Both handles of a started process, closed together on every way out.
class ProcessHandles {
public:
    ProcessHandles() = default;
    ProcessHandles(const ProcessHandles&) = delete;
    ProcessHandles& operator=(const ProcessHandles&) = delete;
    ~ProcessHandles() {
        if (info.hThread != nullptr) CloseHandle(info.hThread);
        if (info.hProcess != nullptr) CloseHandle(info.hProcess);
    }

    PROCESS_INFORMATION info = {};
};

}  // namespace

Truth RunProgram(const Text& program, Truth wait, OptionalArgument<int32_t> windowMode) {
    // The path is both the program and, quoted, the whole command line, so the
    // program sees its own name as argument 0 and nothing after it.
    Text commandLine = "\"" + program + "\"";

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowMode.IsGiven ? windowMode.Value : SW_SHOWNORMAL);

    ProcessHandles process;
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process.info)) {
        return 0;
    }
    if (wait) {
        WaitForSingleObject(process.info.hProcess, INFINITE);
    } else {
        WaitForInputIdle(process.info.hProcess, kInputIdleMilliseconds);
    }
    return 1;
}
