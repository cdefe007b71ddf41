#include "platform/Threads.h"

#include <windows.h>

#include <memory>

#include "platform/Owner.h"

namespace {

// The library's threads that have not yet returned. The count and the event
// change together under one lock, so the event is signalled exactly while the
// count is zero, however starts and ends on different threads interleave.
class RunningThreads {
public:
    RunningThreads() : allDone_(CreateEventA(nullptr, TRUE, TRUE, nullptr)) { InitializeCriticalSection(&lock_); }
    RunningThreads(const RunningThreads&) = delete;
    RunningThreads& operator=(const RunningThreads&) = delete;

    void Started() {
        EnterCriticalSection(&lock_);
        if (count_++ == 0) ResetEvent(allDone_.get());
        LeaveCriticalSection(&lock_);
    }

    void Ended() {
        EnterCriticalSection(&lock_);
        if (--count_ == 0) SetEvent(allDone_.get());
        LeaveCriticalSection(&lock_);
    }

    Truth WaitUntilNoneRuns(DWORD milliseconds) {
        if (allDone_.valid()) return WaitForSingleObject(allDone_.get(), milliseconds) == WAIT_OBJECT_0 ? 1 : 0;
        // Without an event to wait on, the count alone answers.
        EnterCriticalSection(&lock_);
        const bool noneRuns = count_ == 0;
        LeaveCriticalSection(&lock_);
        return noneRuns ? 1 : 0;
    }

private:
    CRITICAL_SECTION lock_;
    KernelHandle allDone_;  // manual-reset, signalled while no thread runs
    long count_ = 0;
};

// Made once and never destroyed: a thread may still be ending while the
// program's static objects go away.
RunningThreads& Running() {
    static RunningThreads* running = new RunningThreads;
    return *running;
}

// Carries both values through the single pointer a thread receives. Once the thread has started,
// ThreadMain owns the record and deletes it.
struct ThreadStart {
    ThreadLibrary::ThreadRoutine routine;
    intptr_t argument;
};

DWORD WINAPI ThreadMain(void* parameter) {
    // The record is released before the routine runs, which may be until the end.
    const ThreadStart start = *std::unique_ptr<ThreadStart>(static_cast<ThreadStart*>(parameter));
    start.routine(start.argument);
    Running().Ended();
    return 0;
}

}  // namespace

namespace ThreadLibrary {

Truth CreateThread(ThreadRoutine routine, OptionalArgument<intptr_t> startArgument,
                   OptionalArgument<void**> handleVariable) {
    if (routine == nullptr) return 0;
    auto start = std::make_unique<ThreadStart>(ThreadStart{routine, startArgument.Value});
    // Counted before the thread exists, so that it cannot end uncounted.
    Running().Started();
    HANDLE thread = ::CreateThread(nullptr, 0, ThreadMain, start.get(), 0, nullptr);
    if (thread == nullptr) {
        Running().Ended();
        return 0;
    }
    // Once the thread runs, the record is the thread's to release.
    start.release();
    if (handleVariable.IsGiven && handleVariable.Value != nullptr) {
        *handleVariable.Value = thread;
    } else {
        CloseHandle(thread);
    }
    return 1;
}

}  // namespace ThreadLibrary

Truth WaitForProgramThreads(uint32_t milliseconds) { return Running().WaitUntilNoneRuns(milliseconds); }
