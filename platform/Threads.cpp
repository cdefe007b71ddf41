/*
 * Runs routines on their own threads and lets the end of the program wait for them. The running
 * threads are counted, and the one that brings the count back to zero sets a shared event, so a
 * single wait covers them all.
 */
#include "platform/Threads.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<long> gRunningThreads{0};

// Manual-reset, signalled while no thread of the library runs.
HANDLE AllThreadsDoneEvent() {
    static HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    return event;
}

// Carries both values through the single pointer a thread receives. Once the thread has started,
// ThreadMain owns the record and deletes it.
struct ThreadStart {
    ThreadLibrary::ThreadRoutine routine;
    intptr_t argument;
};

DWORD WINAPI ThreadMain(void* parameter) {
    ThreadStart start = *static_cast<ThreadStart*>(parameter);
    delete static_cast<ThreadStart*>(parameter);
    start.routine(start.argument);
    if (--gRunningThreads == 0) SetEvent(AllThreadsDoneEvent());
    return 0;
}

}  // namespace

namespace ThreadLibrary {

Truth CreateThread(ThreadRoutine routine, OptionalArgument<intptr_t> startArgument,
                   OptionalArgument<void**> handleVariable) {
    if (routine == nullptr) return 0;
    auto* start = new ThreadStart{routine, startArgument.Value};
    // Counted before the thread starts, since a short routine could otherwise finish and lower the
    // count first.
    if (gRunningThreads++ == 0) ResetEvent(AllThreadsDoneEvent());
    HANDLE thread = ::CreateThread(nullptr, 0, ThreadMain, start, 0, nullptr);
    if (thread == nullptr) {
        delete start;
        if (--gRunningThreads == 0) SetEvent(AllThreadsDoneEvent());
        return 0;
    }
    if (handleVariable.IsGiven && handleVariable.Value != nullptr) {
        *handleVariable.Value = thread;
    } else {
        // Closing the handle does not stop the thread.
        CloseHandle(thread);
    }
    return 1;
}

}  // namespace ThreadLibrary

void WaitForProgramThreads(uint32_t milliseconds) {
    if (gRunningThreads.load() == 0) return;
    WaitForSingleObject(AllThreadsDoneEvent(), milliseconds);
}
