// Unpacks an archive from a folder that holds no unrar.dll. The exit callback
// leaves a marker file, named by the first argument, when the program ends.
#include <windows.h>

#include "extraction/RarArchive.h"
#include "platform/Runtime.h"

namespace {

Text gMarkerPath;

void WriteMarker() {
    HANDLE file = CreateFileA(gMarkerPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    gMarkerPath = argv[1];
    RegisterExitCallback(WriteMarker);
    Text destination = "C:\\unreached";
    ExtractArchive("C:\\unreached\\zadirev.rar", Omitted<Text>(), GivenVariable(destination));
    // Only reached when a library was found after all.
    return 3;
}
