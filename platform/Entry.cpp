// The process entry: the runtime's preparations before the program's own entry.
#include <windows.h>
#include <objbase.h>

#include "platform/Runtime.h"
#include "setup/Program.h"

namespace {

// Pairs the UI thread's COM initialisation with its end; shell links and
// automation objects are made on this thread.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Relative names then resolve beside setup.exe, wherever it was started from.
    SetCurrentDirectoryA(OwnExecutableFolder().c_str());
    ComScope com;
    ProgramEntry();
}
