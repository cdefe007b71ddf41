#include "helpers/PacedWait.h"

#include "platform/Owner.h"
#include "platform/Runtime.h"

namespace {

// Keys, mouse, posted and sent messages, timers, paint and hot keys: the kinds
// a window needs to stay alive, without the newer raw-input kinds.
constexpr DWORD kWakeMask = 0xFF;

double MillisecondsPerStep(int32_t unit) {
    switch (unit) {
        case Milliseconds: return 1.0;
        case Seconds: return 1000.0;
        case Minutes: return 60000.0;
        case Hours: return 3600000.0;
        default: return static_cast<double>(unit);
    }
}

}  // namespace

int64_t WaitDueTime(int32_t interval, int32_t unit) {
    double dueTime = static_cast<double>(interval) * MillisecondsPerStep(unit) * -10000.0;
    // Converting a double outside the range is undefined, so it is caught first.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    if (!(dueTime < kTwoToThe63 && dueTime >= -kTwoToThe63)) return INT64_MIN;
    return static_cast<int64_t>(dueTime);
}

Truth WaitPumpingMessages(OptionalArgument<int32_t> interval, OptionalArgument<int32_t> unit) {
    LARGE_INTEGER dueTime;
    dueTime.QuadPart = WaitDueTime(interval.IsGiven ? interval.Value : 0, unit.Value);

    KernelHandle timer(CreateWaitableTimerA(nullptr, FALSE, nullptr));
    if (!timer.valid()) return 1;
    SetWaitableTimer(timer.get(), &dueTime, 0, nullptr, nullptr, FALSE);

    HANDLE handles[] = {timer.get()};
    while (MsgWaitForMultipleObjects(1, handles, FALSE, INFINITE, kWakeMask) ==
           WAIT_OBJECT_0 + 1) {
        ProcessPendingEvents();
    }
    return 1;
}
