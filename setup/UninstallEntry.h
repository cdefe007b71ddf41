// The product's entry in the current user's list of installed programs.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// Writes the seven values of the entry for a product installed in `folder`; each
// write is made whatever became of the one before.
void WriteUninstallEntry(const Text& folder);

// The thread routine: its start argument is a Text of its own (made with new),
// which it releases once the entry is written.
void UninstallEntryThreadMain(intptr_t folderCopy);

// Starts the entry's thread on a copy of `installFolder`, with no handle kept;
// when no thread could be started the copy is released here. True when started.
Truth StartUninstallEntryThread(const Text& installFolder);
