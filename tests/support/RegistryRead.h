// Reading back what was written to the registry, for the tests' checks.
#pragma once

#include <windows.h>

#include "platform/Text.h"

struct StoredValue {
    bool found = false;
    DWORD type = REG_NONE;
    DWORD size = 0;  // bytes stored, the terminating zero included
    Text text;       // the bytes up to the first zero
};

inline StoredValue ReadStoredValue(HKEY root, const Text& keyPath, const Text& name) {
    StoredValue stored;
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return stored;
    }
    char data[2048] = {};
    stored.size = sizeof data;
    stored.found = RegQueryValueExA(key, name.c_str(), nullptr, &stored.type,
                                    reinterpret_cast<BYTE*>(data), &stored.size) == ERROR_SUCCESS;
    stored.text = data;
    RegCloseKey(key);
    return stored;
}

// The number of values in the key, or -1 when it cannot be opened.
inline int ValueCount(HKEY root, const Text& keyPath) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return -1;
    }
    DWORD count = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return static_cast<int>(count);
}
