// Putting the machine back as a test found it: what an installation leaves.
#pragma once

#include <string>

namespace Cleanup {

// Removes a file, or a folder with everything in it; nothing when it is absent.
void RemovePath(const std::string& path);

// The folder setup proposes, the two links and the uninstall entry, removed.
void RemoveInstallation();

}  // namespace Cleanup
