#include "platform/Programs.h"

#include <windows.h>

#include "platform/Owner.h"

namespace {

constexpr DWORD kInputIdleMilliseconds = 1000;

}  // namespace

Truth RunProgram(const Text& program, Truth wait, OptionalArgument<int32_t> windowMode) {
    // The path is both the program and, quoted, the whole command line, so the
    // program sees its own name as argument 0 and nothing after it.
    Text commandLine = "\"" + program + "\"";

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowMode.IsGiven ? windowMode.Value : SW_SHOWNORMAL);

    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        return 0;
    }
    KernelHandle process(started.hProcess);
    KernelHandle thread(started.hThread);
    if (wait) {
        WaitForSingleObject(process.get(), INFINITE);
    } else {
        WaitForInputIdle(process.get(), kInputIdleMilliseconds);
    }
    return 1;
}
