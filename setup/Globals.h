// State that setup keeps for the whole run.
#pragma once

#include "platform/Text.h"

// The install folder exactly as the edit box held it when Install was pressed.
// Null until then; released by the exit callback.
extern Text InstallFolder;

// The maker's website, without a trailing slash. The company label opens it and
// the uninstall entry stores it followed by "/".
extern const char kWebsiteAddress[];
