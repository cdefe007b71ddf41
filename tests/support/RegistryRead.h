// Reading back what was written to the registry, for the tests' checks.
#pragma once

#include <windows.h>

#include "platform/Owner.h"
#include "platform/Text.h"

struct StoredValue {
    bool found = false;
    DWORD type = REG_NONE;
    DWORD size = 0;  // bytes stored, the terminating zero included
    Text text;       // the bytes up to the first zero
};

inline StoredValue ReadStoredValue(HKEY root, const Text& keyPath, const Text& name) {
    StoredValue stored;
    RegistryKey key;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        return stored;
    }
    char data[2048] = {};
    stored.size = sizeof data;
    stored.found = RegQueryValueExA(key.get(), name.c_str(), nullptr, &stored.type,
                                    reinterpret_cast<BYTE*>(data), &stored.size) == ERROR_SUCCESS;
    stored.text = data;
    return stored;
}

// The number of values in the key, or -1 when it cannot be opened.
inline int ValueCount(HKEY root, const Text& keyPath) {
    RegistryKey key;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        return -1;
    }
    DWORD count = 0;
    RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                     nullptr, nullptr, nullptr);
    return static_cast<int>(count);
}
