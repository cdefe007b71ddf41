#include "setup/UninstallEntry.h"

#include <memory>

#include "platform/Registry.h"
#include "platform/Threads.h"
#include "setup/Globals.h"
#include "setup/ProductNames.h"

namespace {

// The results are not looked at: a failed write must not keep the others back.
void WriteEntryValue(const char* valueName, const Text& value) {
    Text fullPath = Text(ProductNames::kUninstallKey) + "\\" + valueName;
    WriteRegistryText(RootCurrentUser, fullPath, value);
}

}  // namespace

void WriteUninstallEntry(const Text& folder) {
    WriteEntryValue("DisplayName", "Quillmere");
    WriteEntryValue("DisplayIcon", folder + "\\" + ProductNames::kProgramFile);
    WriteEntryValue("DisplayVersion", "v1.2");
    WriteEntryValue("URLInfoAbout", Text(kWebsiteAddress) + "/");
    WriteEntryValue("UninstallString", folder + "\\Uninstall.exe");
    WriteEntryValue("Publisher", "Brenholt");
    WriteEntryValue("lujing", folder);
}

void UninstallEntryThreadMain(intptr_t folderCopy) {
    std::unique_ptr<Text> folder(reinterpret_cast<Text*>(folderCopy));
    // A zero argument gives a null pointer here, and then nothing is written.
    if (folder) WriteUninstallEntry(*folder);
}

Truth StartUninstallEntryThread(const Text& installFolder) {
    // The thread may outlive the caller's text, so it gets a copy and never a reference.
    auto folderCopy = std::make_unique<Text>(installFolder);
    Truth started = ThreadLibrary::CreateThread(
        UninstallEntryThreadMain, Given(reinterpret_cast<intptr_t>(folderCopy.get())),
        Omitted<void**>());
    // Once the thread runs, the copy is the thread's to release.
    if (started) folderCopy.release();
    return started;
}
