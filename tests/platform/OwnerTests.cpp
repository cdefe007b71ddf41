#include "platform/Owner.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A resource that records each release; releasing sets a last error of its own,
// as a failing CloseHandle would.
std::vector<int> gReleased;

struct RecordedPolicy {
    using Resource = int;
    static Resource Invalid() { return 0; }
    static bool IsValid(Resource resource) { return resource > 0; }
    static void Release(Resource resource) {
        gReleased.push_back(resource);
        SetLastError(ERROR_INVALID_HANDLE);
    }
};
using Recorded = Owner<RecordedPolicy>;

struct OwnerCase {
    const char* name;
    std::function<int()> run;  // what the last owner holds before the owners go
    int held;
    std::vector<int> released;  // in order, once every owner of the case is gone
};

TEST(Owner, ReleasesEachResourceOnceAndOnlyValidOnes) {
    const OwnerCase cases[] = {
        {"the end of the scope releases", [] { Recorded a(1); return a.get(); }, 1, {1}},
        {"an empty owner releases nothing", [] { Recorded a; return a.get(); }, 0, {}},
        {"an invalid value is never released", [] { Recorded a(-1); return a.get(); }, -1, {}},
        {"reset releases the old one and keeps the new",
         [] { Recorded a(1); a.reset(2); return a.get(); }, 2, {1, 2}},
        {"reset to nothing", [] { Recorded a(1); a.reset(); return a.get(); }, 0, {1}},
        {"release hands over without releasing",
         [] { Recorded a(1); EXPECT_EQ(a.release(), 1); return a.get(); }, 0, {}},
        {"move construction leaves the source empty",
         [] { Recorded a(1); Recorded b(std::move(a)); return a.get(); }, 0, {1}},
        {"move assignment releases what the target held",
         [] { Recorded a(1); Recorded b(2); b = std::move(a); return b.get(); }, 1, {2, 1}},
        {"moving onto itself keeps the resource",
         [] { Recorded a(1); Recorded& same = a; a = std::move(same); return a.get(); }, 1, {1}},
        {"put releases what was held before the call fills it",
         [] { Recorded a(1); *a.put() = 3; return a.get(); }, 3, {1, 3}},
    };
    for (const auto& c : cases) {
        gReleased.clear();
        EXPECT_EQ(c.run(), c.held) << c.name;
        EXPECT_EQ(gReleased, c.released) << c.name;
    }
}

TEST(Owner, ReleasingKeepsTheCallersLastError) {
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"end of scope", [] { Recorded a(1); SetLastError(1234); }},
        {"reset", [] { Recorded a(1); SetLastError(1234); a.reset(2); a.release(); }},
        {"put", [] { Recorded a(1); SetLastError(1234); *a.put() = 0; }},
        {"move assignment",
         [] { Recorded a(1); Recorded b(2); SetLastError(1234); b = std::move(a); b.release(); }},
    };
    for (const auto& c : cases) {
        gReleased.clear();
        c.run();
        EXPECT_EQ(GetLastError(), 1234u) << c.name;
        EXPECT_FALSE(gReleased.empty()) << c.name << ": nothing was released";
    }
}

TEST(Owner, KernelHandleClosesRealHandlesAndTakesBothInvalidValues) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    DWORD flags = 0;
    {
        KernelHandle owner(event);
        EXPECT_TRUE(owner.valid());
        EXPECT_TRUE(GetHandleInformation(event, &flags));
    }
    EXPECT_FALSE(GetHandleInformation(event, &flags)) << "the handle is still open";

    EXPECT_FALSE(KernelHandle().valid());
    EXPECT_FALSE(KernelHandle(INVALID_HANDLE_VALUE).valid());
}

}  // namespace
