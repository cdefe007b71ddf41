// The runtime's file commands.
#pragma once

#include "platform/Text.h"

// True when anything (a file or a folder) exists at `path`.
Truth FileExists(const Text& path);

// Deletes the file at `path`; true when it was deleted.
Truth DeleteFileAt(const Text& path);
