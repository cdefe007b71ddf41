#include "tests/support/ChildProcess.h"

ChildProcess::~ChildProcess() { End(); }

bool ChildProcess::Start(const std::string& program, const std::string& arguments, const std::string& folder,
                         DWORD creationFlags, bool inheritHandles) {
    End();
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, inheritHandles ? TRUE : FALSE,
                        creationFlags, nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        return false;
    }
    process_.reset(info.hProcess);
    thread_.reset(info.hThread);
    id_ = info.dwProcessId;
    return true;
}

bool ChildProcess::IsRunning() const {
    return process_.valid() && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForEnd(DWORD milliseconds) const {
    return process_.valid() && WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD ChildProcess::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

void ChildProcess::End() {
    if (IsRunning() && TerminateProcess(process_.get(), 1)) WaitForEnd();
}
