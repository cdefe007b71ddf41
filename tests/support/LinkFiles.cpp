#include "tests/support/LinkFiles.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "platform/TextConversion.h"

namespace {

// Where the show command stands in a shell link file's header.
constexpr size_t kShowCommandOffset = 0x3C;

}  // namespace

LinkProperties ReadLink(const Text& path) {
    LinkProperties properties;
    ComPointer<IShellLinkA> link;
    ComPointer<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.putVoid())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid())) ||
        FAILED(file->Load(WideText(path).c_str(), STGM_READ))) {
        return properties;
    }
    char buffer[1024];
    int index = 0;
    buffer[0] = 0;
    link->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH);
    properties.Target = buffer;
    buffer[0] = 0;
    link->GetWorkingDirectory(buffer, sizeof buffer);
    properties.WorkingDirectory = buffer;
    buffer[0] = 0;
    link->GetIconLocation(buffer, sizeof buffer, &index);
    properties.IconLocation = buffer[0] != 0 ? Text(buffer) + "," + std::to_string(index) : "";
    buffer[0] = 0;
    link->GetDescription(buffer, sizeof buffer);
    properties.Description = buffer;
    buffer[0] = 0;
    link->GetArguments(buffer, sizeof buffer);
    properties.Arguments = buffer;
    // Straight from the file's header: the link object's loader may tidy it up.
    Text bytes = WholeFile(path);
    if (bytes.size() >= kShowCommandOffset + 4) {
        properties.ShowCommand = static_cast<int32_t>(
            static_cast<uint8_t>(bytes[kShowCommandOffset]) |
            static_cast<uint8_t>(bytes[kShowCommandOffset + 1]) << 8 |
            static_cast<uint8_t>(bytes[kShowCommandOffset + 2]) << 16 |
            static_cast<uint32_t>(static_cast<uint8_t>(bytes[kShowCommandOffset + 3])) << 24);
    }
    properties.Loaded = true;
    return properties;
}

Text ShellFolder(int32_t csidl) {
    char buffer[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, buffer, csidl, FALSE)) return Text();
    Text folder = buffer;
    if (folder.empty() || folder.back() != '\\') folder += "\\";
    return folder;
}
