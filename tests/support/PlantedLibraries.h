// DLLs planted beside a program under test: copies of one marker DLL under the
// names of system DLLs that are found by the DLL search, not bound as known
// system DLLs, and that Windows or Wine load by name on a program's behalf.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace PlantedLibraries {

// Loaded by name on the program's behalf by the window, the shell, the folder
// dialog, COM, the scripting host, the common controls and the loader's helpers.
const std::vector<std::string>& SystemNames();

// Imported by Wine's own shlwapi and comdlg32 (through winspool), and taken
// from the program's folder as the process starts, before any instruction of
// the program has run; a planted copy keeps the program from starting at all.
const std::vector<std::string>& LoadedByWineAtStart();

// Puts a marker copy under each of `names` into `folder`; false when one fails.
bool PlantIn(const std::string& folder, const std::vector<std::string>& names);

// The markers the planted copies in `folder` left: "<name>.loaded" for a load
// while the program ran, "<name>.loaded-at-start" for one as it started.
std::vector<std::string> Markers(const std::string& folder);

}  // namespace PlantedLibraries
