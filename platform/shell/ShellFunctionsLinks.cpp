#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "platform/Owner.h"
#include "platform/shell/ShellFunctions.h"
#include "platform/TextConversion.h"

namespace {

// Each step's HRESULT is checked in order and the first failure is the answer;
// nothing is written unless every property was taken.
HRESULT WriteShellLink(const Text& linkPath, const Text& target, const Text& description,
                       OptionalArgument<const Text&> commandLine,
                       OptionalArgument<const Text&> workingDirectory) {
    ComPointer<IShellLinkA> link;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  link.putVoid());
    if (FAILED(hr)) return hr;
    ComPointer<IPersistFile> file;
    hr = link->QueryInterface(IID_IPersistFile, file.putVoid());
    if (FAILED(hr)) return hr;

    hr = link->SetPath(target.c_str());
    if (FAILED(hr)) return hr;
    hr = link->SetShowCmd(SW_SHOW);
    if (FAILED(hr)) return hr;
    hr = link->SetDescription(description.c_str());
    if (FAILED(hr)) return hr;
    if (commandLine.IsGiven) {
        hr = link->SetArguments(commandLine.Value.c_str());
        if (FAILED(hr)) return hr;
    }
    if (workingDirectory.IsGiven) {
        hr = link->SetWorkingDirectory(workingDirectory.Value.c_str());
        if (FAILED(hr)) return hr;
    }
    return file->Save(WideText(linkPath).c_str(), TRUE);
}

}  // namespace

namespace ShellFunctions {

Truth CreateShortCut(const Text& linkFile, const Text& target, const Text& description,
                     OptionalArgument<const Text&> commandLine,
                     OptionalArgument<const Text&> workingDirectory) {
    Text linkPath = linkFile;
    if (FindText(linkPath, ".") == -1) linkPath += ".lnk";
    // The routine answers a truth value: here the HRESULT ends.
    HRESULT hr = WriteShellLink(linkPath, target, description, commandLine, workingDirectory);
    return SUCCEEDED(hr) ? 1 : 0;
}

}  // namespace ShellFunctions
