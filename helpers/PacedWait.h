// A wait that keeps the window's messages flowing, for pacing work on the UI
// thread.
#pragma once

#include <cstdint>

#include "platform/Text.h"

enum WaitUnit : int32_t {
    Milliseconds = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
};

// The due time SetWaitableTimer is given, in 100-nanosecond units: negative is
// relative, zero and positive are absolute dates (so 0 and negative intervals
// are already due). A unit outside the table is taken as milliseconds per step;
// a result outside the 64-bit range becomes the most negative value.
int64_t WaitDueTime(int32_t interval, int32_t unit);

// Waits `interval` steps of `unit` (its IsGiven flag is not looked at) while
// handling every message that arrives; a quit request stays queued. True on
// every path.
Truth WaitPumpingMessages(OptionalArgument<int32_t> interval, OptionalArgument<int32_t> unit);
