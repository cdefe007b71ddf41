#include "platform/Registry.h"

#include <cstring>

#include "platform/Owner.h"

namespace {

HKEY RootKey(int32_t root) {
    switch (root) {
        case RootClasses: return HKEY_CLASSES_ROOT;
        case RootCurrentConfig: return HKEY_CURRENT_CONFIG;
        case RootCurrentUser: return HKEY_CURRENT_USER;
        case RootLocalMachine: return HKEY_LOCAL_MACHINE;
        case RootUsers: return HKEY_USERS;
        default: return nullptr;
    }
}

}  // namespace

Truth WriteRegistryText(int32_t root, const Text& fullPath, const Text& value) {
    HKEY rootKey = RootKey(root);
    int32_t separator = LastSeparator(fullPath);
    if (rootKey == nullptr || separator < 0) return 0;
    Text keyPath = LeftText(fullPath, separator);
    Text valueName = fullPath.substr(static_cast<size_t>(separator) + 1);

    RegistryKey key;
    if (RegCreateKeyExA(rootKey, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.address(), nullptr) != ERROR_SUCCESS) {
        return 0;
    }
    // A text ends at its first zero byte, and the zero is stored with it.
    const char* data = value.c_str();
    DWORD size = static_cast<DWORD>(strlen(data) + 1);
    LONG stored = RegSetValueExA(key.get(), valueName.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(data), size);
    return stored == ERROR_SUCCESS ? 1 : 0;
}
