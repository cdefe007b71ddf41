// Fixtures of the in-process window tests: setup.exe's resources read as
// data, stand-in handlers under setup's names, and the window loaded here.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/exui/ExUiInternal.h"
#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "tests/support/SetupWindowProbe.h"

namespace WindowFixture {

// Counts the clicks that reach the Install handler.
inline int gInstallClicks = 0;

inline void Nothing() {}
inline void CountInstallClick() { ++gInstallClicks; }
inline void NothingWithMouse(int32_t, int32_t) {}

inline const ExUi::HandlerEntry kStandIns[] = {
    {"OnSetupWindowCreated", Nothing, nullptr}, {"OnInstallClicked", CountInstallClick, nullptr},
    {"OnBrowseClicked", Nothing, nullptr},      {"OnCompanyLabelReleased", nullptr, NothingWithMouse},
    {"OnTryNowClicked", Nothing, nullptr},
};

class SetupResources : public ::testing::Test {
protected:
    void SetUp() override {
        library_.reset(LoadLibraryExA(SetupWindowProbe::SetupExecutable().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        module_ = library_.get();
        ASSERT_NE(module_, nullptr);
        ExUi::RegisterHandlers(kStandIns, sizeof kStandIns / sizeof kStandIns[0]);
        gInstallClicks = 0;
    }
    LoadedModule library_;
    HMODULE module_ = nullptr;
};

// The setup window built in the test process from setup.exe's description.
class LoadedWindow : public SetupResources {
protected:
    void SetUp() override {
        SetupResources::SetUp();
        Reload();
    }

    void Reload() {
        Text error;
        ASSERT_TRUE(ExUi::LoadWindow("SetupWindow", error, module_)) << error;
        host_ = FindWindowA(ExUi::kHostClass, nullptr);
        ASSERT_NE(host_, nullptr);
        MSG quit;  // left behind by a window closed before
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    // Lets the window handle what arrived, as the paced wait would.
    static void Pump(DWORD milliseconds) {
        for (DWORD waited = 0; waited < milliseconds; waited += 20) {
            ProcessPendingEvents();
            Sleep(20);
        }
        ProcessPendingEvents();
    }

    static bool QuitQueued() {
        MSG message;
        return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    }

    HWND host_ = nullptr;
};

}  // namespace WindowFixture
