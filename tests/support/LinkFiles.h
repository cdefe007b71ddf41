// What the shortcut tests need around them: COM on the test thread, the real
// shell folders, shortcut files read back through the shell's own link object,
// and the scratch folders and file helpers of every test.
#pragma once

#include <cstdint>

#include "platform/Owner.h"
#include "platform/Scopes.h"  // ComScope: COM on the test thread
#include "platform/Text.h"
#include "tests/support/Scratch.h"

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
