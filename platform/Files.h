// The runtime's file commands: test for a file, delete a file, write a buffer.
#pragma once

#include <cstddef>

#include "platform/Text.h"

// True when something, a file or a folder, exists at `path`.
Truth FileExists(const Text& path);

// True (1) when the file at `path` was deleted.
Truth DeleteFileAt(const Text& path);

// Creates the file or empties an existing one, writes all `size` bytes and
// closes it; true (1) only when every one of those steps succeeded.
Truth WriteBytesToFile(const Text& path, const void* bytes, size_t size);
