// The runtime's registry write.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// Root numbers of WriteRegistryText.
enum RegistryRoot : int32_t {
    RootClasses = 1,        // HKEY_CLASSES_ROOT
    RootCurrentConfig = 2,  // HKEY_CURRENT_CONFIG
    RootCurrentUser = 3,    // HKEY_CURRENT_USER
    RootLocalMachine = 4,   // HKEY_LOCAL_MACHINE
    RootUsers = 5,          // HKEY_USERS
};

// Stores `value` as REG_SZ, with its terminating zero, under `fullPath`: the key
// path, a backslash and the value name (empty for the key's default value). The
// key is opened, or created with its missing parents. True (1) when stored; 0
// for an unknown root or a path without a backslash.
Truth WriteRegistryText(int32_t root, const Text& fullPath, const Text& value);
