#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "platform/Owner.h"
#include "platform/ShellFunctions.h"
#include "platform/TextConversion.h"

namespace ShellFunctions {

Truth CreateShortCut(const Text& linkFile, const Text& target, const Text& description,
                     OptionalArgument<const Text&> commandLine,
                     OptionalArgument<const Text&> workingDirectory) {
    Text linkPath = linkFile;
    if (FindText(linkPath, ".") == -1) linkPath += ".lnk";

    ComPointer<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.putVoid()))) {
        return 0;
    }
    ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid()))) return 0;

    if (FAILED(link->SetPath(target.c_str()))) return 0;
    if (FAILED(link->SetShowCmd(SW_SHOW))) return 0;
    if (FAILED(link->SetDescription(description.c_str()))) return 0;
    if (commandLine.IsGiven && FAILED(link->SetArguments(commandLine.Value.c_str()))) return 0;
    if (workingDirectory.IsGiven &&
        FAILED(link->SetWorkingDirectory(workingDirectory.Value.c_str()))) {
        return 0;
    }
    // IPersistFile takes a UTF-16 path even though the link itself is filled through the ANSI
    // interface.
    return SUCCEEDED(file->Save(WideText(linkPath).c_str(), TRUE)) ? 1 : 0;
}

}  // namespace ShellFunctions
