// The thread library: starts a routine on a thread of its own.
#pragma once

#include <cstdint>

#include "platform/Text.h"

namespace ThreadLibrary {

using ThreadRoutine = void (*)(intptr_t startArgument);

// Starts `routine` with the start argument (0 when left out). With a handle
// variable given, the thread's handle is stored there and belongs to the caller;
// without one it is closed at once. True when a thread was started.
Truth CreateThread(ThreadRoutine routine, OptionalArgument<intptr_t> startArgument,
                   OptionalArgument<void**> handleVariable);

}  // namespace ThreadLibrary

// Waits until every thread started through the library has returned, or until
// `milliseconds` have passed; true when none is left running. The end of the
// program calls it so that a thread still writing is not cut off half-way.
Truth WaitForProgramThreads(uint32_t milliseconds);
