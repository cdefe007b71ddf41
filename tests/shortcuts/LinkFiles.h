// What the shortcut tests need around them: COM on the test thread, the real
// shell folders, and shortcut files read back through the shell's own link
// object.
#pragma once

#include <cstdint>

#include "platform/Owner.h"
#include "platform/Scopes.h"  // ComScope: COM on the test thread
#include "platform/Text.h"

struct LinkProperties {
    bool Loaded = false;
    Text Target;
    Text WorkingDirectory;
    Text IconLocation;  // icon file, a comma and the index; empty without an icon file
    Text Description;
    Text Arguments;
    int32_t ShowCommand = -1;  // as the file's header holds it
};

// The link at `path` as IShellLinkA reads it after IPersistFile::Load.
LinkProperties ReadLink(const Text& path);

// A special folder as the shell gives it, with one final backslash.
Text ShellFolder(int32_t csidl);

Truth WriteBytes(const Text& path, const Text& content);
Text ReadBytes(const Text& path);
Truth Exists(const Text& path);
void Remove(const Text& path);
