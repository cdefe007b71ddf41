#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "helpers/PacedWait.h"

namespace {

struct DueTimeCase {
    int32_t interval;
    int32_t unit;
    int64_t expected;
    const char* guards;
};

const DueTimeCase kDueTimeCases[] = {
    {20, Milliseconds, -200000, "setup's step: 20 ms relative"},
    {2, Seconds, -20000000, "seconds multiplier"},
    {1, Minutes, -600000000, "minutes multiplier"},
    {1, Hours, -36000000000LL, "hours multiplier, beyond 32 bits"},
    {5, 4, -200000, "a unit outside the table is milliseconds per step"},
    {0, Milliseconds, 0, "no interval: an absolute date long past"},
    {0, Hours, 0, "no interval with a large unit still waits nothing"},
    {-1, Milliseconds, 10000, "negative interval: a date in 1601"},
    {1, -1, 10000, "negative unit: a date in 1601"},
    {INT32_MAX, Seconds, -21474836470000000LL, "a large product stays exact"},
    {INT32_MAX, Hours, INT64_MIN, "overflow below the range"},
    {INT32_MIN, Hours, INT64_MIN, "overflow above the range is also the most negative"},
};

TEST(WaitDueTime, FollowsTheUnitTable) {
    for (const DueTimeCase& row : kDueTimeCases) {
        EXPECT_EQ(WaitDueTime(row.interval, row.unit), row.expected) << row.guards;
    }
}

ULONGLONG MillisecondsOf(OptionalArgument<int32_t> interval, OptionalArgument<int32_t> unit) {
    ULONGLONG start = GetTickCount64();
    EXPECT_EQ(WaitPumpingMessages(interval, unit), 1);
    return GetTickCount64() - start;
}

TEST(WaitPumpingMessages, LastsItsInterval) {
    EXPECT_GE(MillisecondsOf(Given(300), Omitted<int32_t>()), 250u);
    EXPECT_GE(MillisecondsOf(Given(1), Given<int32_t>(Seconds)), 900u);
}

TEST(WaitPumpingMessages, ReturnsAtOnceWhenAlreadyDue) {
    struct Case {
        OptionalArgument<int32_t> interval;
        OptionalArgument<int32_t> unit;
        const char* guards;
    } cases[] = {
        {Omitted<int32_t>(), Omitted<int32_t>(), "interval left out"},
        {Given(0), Given<int32_t>(Hours), "zero hours"},
        {Given(-1), Given<int32_t>(Hours), "a negative hour is a date in 1601, not an hour"},
        {Given(1), Given(-1), "a negative unit is a date in 1601"},
    };
    for (const Case& row : cases) {
        EXPECT_LT(MillisecondsOf(row.interval, row.unit), 5000u) << row.guards;
    }
}

// A real window whose handler notes what reached it and whether that happened
// while a wait was in progress.
struct WindowLog {
    bool waiting = false;
    int postedInsideWait = 0;
    int sentInsideWait = 0;
    int postedOutsideWait = 0;
};
WindowLog gLog;

constexpr UINT kPosted = WM_APP + 1;
constexpr UINT kSent = WM_APP + 2;

LRESULT CALLBACK LogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPosted) (gLog.waiting ? gLog.postedInsideWait : gLog.postedOutsideWait)++;
    if (message == kSent && gLog.waiting) gLog.sentInsideWait++;
    return DefWindowProcA(window, message, wParam, lParam);
}

class PacedWaitWindow : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = WindowLog{};
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = LogWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "PacedWaitTestWindow";
        RegisterClassA(&windowClass);
        window = CreateWindowA("PacedWaitTestWindow", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
    }
    void Wait(int32_t milliseconds) {
        gLog.waiting = true;
        WaitPumpingMessages(Given(milliseconds), Omitted<int32_t>());
        gLog.waiting = false;
    }
    HWND window = nullptr;
};

TEST_F(PacedWaitWindow, HandlesMessagesThatArriveDuringTheWait) {
    HWND target = window;
    std::thread sender([target] {
        Sleep(50);
        PostMessageA(target, kPosted, 0, 0);
        // Blocks until the waiting thread has run the handler.
        SendMessageA(target, kSent, 0, 0);
        PostMessageA(target, kPosted, 0, 0);
    });
    Wait(600);
    sender.join();
    EXPECT_EQ(gLog.postedInsideWait, 2);
    EXPECT_EQ(gLog.sentInsideWait, 1);
    EXPECT_EQ(gLog.postedOutsideWait, 0);
}

TEST_F(PacedWaitWindow, LeavesTheQuitRequestQueuedAndStillWaits) {
    PostMessageA(window, kPosted, 0, 0);
    PostQuitMessage(7);
    ULONGLONG start = GetTickCount64();
    Wait(200);
    EXPECT_GE(GetTickCount64() - start, 150u) << "a quit request does not cut the wait short";
    EXPECT_EQ(gLog.postedInsideWait, 1) << "what came before the quit request is handled";

    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
