// Numbered special folders, file titles and file extensions as texts; every
// failure gives the empty text.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// 1 documents, 2 favourites, 3 desktop folder, 4 fonts, 5 start menu, 6 its
// programs, 7 its start-up folder, 8 application data, 9 the Windows folder,
// 10 the system folder, 11 the temporary folder, 12 the internet cache; 0 (and
// so a number left out) is read as 3.
using SpecialFolderNumber = int32_t;

// The folder's path, ending in a backslash, or the empty text.
Text GetFolderPathByNumber(OptionalArgument<SpecialFolderNumber> folderNumber);

// The file title of `filePath`, without its extension unless `keepExtension` is
// given and true; the empty text when no title of under 256 bytes can be had.
Text GetFileTitleText(const Text& filePath, OptionalArgument<Truth> keepExtension);

// The extension of `filePath` with its dot, or the empty text.
Text GetFileExtensionText(const Text& filePath);
