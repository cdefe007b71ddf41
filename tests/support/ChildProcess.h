// A program a test starts and watches from outside: its id, whether it still
// runs, how it ended. One still running when the object goes is ended and
// waited for, so that it holds no file of the test's and is gone for the next.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Owner.h"

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts `program`, named outright so that a file without an extension runs
    // as it is, with `arguments` after its quoted name, in `folder` (the test's
    // own current folder when empty); false when it does not start.
    bool Start(const std::string& program, const std::string& arguments = "", const std::string& folder = "",
               DWORD creationFlags = 0, bool inheritHandles = false);

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    bool IsRunning() const;
    // Ending does not wait for the process to be gone, so the test does.
    bool WaitForEnd(DWORD milliseconds = 30000) const;
    DWORD ExitCode() const;
    // Ends the program if it still runs, and waits until it is gone.
    void End();

private:
    KernelHandle process_;
    KernelHandle thread_;
    DWORD id_ = 0;
};
