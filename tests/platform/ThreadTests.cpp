// The thread library's count of running threads, with real threads: many
// started and ending at once, while the end-of-program wait still has to wait
// for whichever thread is left.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/Threads.h"

namespace {

std::atomic<long> gFinished{0};
std::atomic<long> gCountedOut{0};

// A thread that is running must never see the library say that all are done.
void CheckNotCountedOut(intptr_t) {
    if (WaitForProgramThreads(0)) ++gCountedOut;
    ++gFinished;
}

void WaitForGateThenEnd(intptr_t gate) {
    WaitForSingleObject(reinterpret_cast<HANDLE>(gate), INFINITE);
    ++gFinished;
}

struct LastThread {
    HANDLE release;
    std::atomic<bool> done;
};

void HeldLastThread(intptr_t parameter) {
    auto* last = reinterpret_cast<LastThread*>(parameter);
    WaitForSingleObject(last->release, INFINITE);
    last->done = true;
}

class ThreadLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        gFinished = 0;
        gCountedOut = 0;
        ASSERT_TRUE(WaitForProgramThreads(30000)) << "a thread of an earlier case is left";
    }
    void TearDown() override { WaitForProgramThreads(30000); }
};

// Starters on plain threads keep starting short library threads, so the count
// keeps dropping to zero just as another thread starts: the moment where a
// count and an event kept apart fall out of step.
TEST_F(ThreadLibraryTest, ThreadsStartingWhileOthersEndAreAlwaysCounted) {
    constexpr int kStarters = 8;
    constexpr int kThreadsEach = 1000;
    std::atomic<long> notStarted{0};
    std::vector<std::thread> starters;
    for (int starter = 0; starter < kStarters; ++starter) {
        starters.emplace_back([&] {
            // Each starter waits for its own thread before the next, so that
            // the threads never pile up beyond what the address space holds.
            for (int i = 0; i < kThreadsEach; ++i) {
                void* thread = nullptr;
                if (!ThreadLibrary::CreateThread(CheckNotCountedOut, Omitted<intptr_t>(), Given<void**>(&thread))) {
                    ++notStarted;
                    continue;
                }
                WaitForSingleObject(thread, INFINITE);
                CloseHandle(thread);
            }
        });
    }
    for (std::thread& starter : starters) starter.join();

    ASSERT_TRUE(WaitForProgramThreads(30000));
    EXPECT_EQ(notStarted.load(), 0);
    EXPECT_EQ(gFinished.load(), kStarters * kThreadsEach);
    EXPECT_EQ(gCountedOut.load(), 0) << "running threads were told that every thread was done";
}

// Many threads end at once, more start meanwhile, and one is held back: the
// end-of-program wait returns only after that last one has returned.
TEST_F(ThreadLibraryTest, TheEndWaitsForTheLastThreadAfterManyEndAtOnce) {
    constexpr int kAtOnce = 64;
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    LastThread last{CreateEventA(nullptr, TRUE, FALSE, nullptr), {false}};
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(last.release, nullptr);

    for (int i = 0; i < kAtOnce; ++i) {
        ASSERT_EQ(ThreadLibrary::CreateThread(WaitForGateThenEnd, Given(reinterpret_cast<intptr_t>(gate)),
                                              Omitted<void**>()),
                  1);
    }
    ASSERT_EQ(ThreadLibrary::CreateThread(HeldLastThread, Given(reinterpret_cast<intptr_t>(&last)),
                                          Omitted<void**>()),
              1);
    SetEvent(gate);
    for (int i = 0; i < kAtOnce; ++i) {
        ThreadLibrary::CreateThread(CheckNotCountedOut, Omitted<intptr_t>(), Omitted<void**>());
    }
    while (gFinished.load() < 2 * kAtOnce) Sleep(10);
    EXPECT_FALSE(WaitForProgramThreads(0)) << "the held thread still runs";

    // The wait runs as the end of the program runs it; the held thread is let go
    // only after the wait has had every chance to return too early.
    std::atomic<bool> lastDoneWhenWaitReturned{false};
    std::atomic<bool> waitReturned{false};
    Truth allDone = 0;
    std::thread ending([&] {
        allDone = WaitForProgramThreads(30000);
        lastDoneWhenWaitReturned = last.done.load();
        waitReturned = true;
    });
    Sleep(300);
    EXPECT_FALSE(waitReturned.load()) << "the wait returned while a thread was running";
    SetEvent(last.release);
    ending.join();
    EXPECT_TRUE(allDone);
    EXPECT_TRUE(lastDoneWhenWaitReturned.load());
    EXPECT_EQ(gCountedOut.load(), 0);

    CloseHandle(gate);
    CloseHandle(last.release);
}

// With a thread handle asked for, the caller gets a handle of the running thread.
TEST_F(ThreadLibraryTest, AHandleVariableReceivesTheThreadsHandle) {
    LastThread held{CreateEventA(nullptr, TRUE, FALSE, nullptr), {false}};
    void* handle = nullptr;
    ASSERT_EQ(ThreadLibrary::CreateThread(HeldLastThread, Given(reinterpret_cast<intptr_t>(&held)),
                                          Given<void**>(&handle)),
              1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(WaitForSingleObject(handle, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(held.release);
    EXPECT_EQ(WaitForSingleObject(handle, 30000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_TRUE(held.done.load());
    CloseHandle(handle);
    CloseHandle(held.release);
    EXPECT_EQ(ThreadLibrary::CreateThread(nullptr, Omitted<intptr_t>(), Omitted<void**>()), 0);
}

}  // namespace
