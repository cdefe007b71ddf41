// Testing for a folder and creating a folder path.
#pragma once

#include "platform/Text.h"

// PathIsDirectoryA's answer, unchanged: non-zero only for an existing folder.
Truth FolderExists(const Text& folderPath);

// Completes a missing final backslash in the caller's variable (the last byte
// decides), then has every missing folder of the path created. The answer of
// MakeSureDirectoryPathExists, unchanged; 0 when it cannot be asked or the
// completed path is MAX_PATH bytes or longer.
Truth EnsureFolderExists(Text& folderPath);
