// Shortcut files on the current user's desktop, written through the scripting
// host's shell object.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// Writes a shortcut to `targetPath` into the desktop folder. `linkName` is
// replaced by the full link path before anything can fail, and a file that
// stood there is deleted first. A name that holds a folder part keeps only its
// file title. The target's folder becomes the working directory; without a
// given icon the target's own (or a shell icon for a target without extension)
// is used. 1 once the target was set and the link saved, else 0.
Truth WriteShortcutFile(Text& linkName, const Text& targetPath,
                        OptionalArgument<Text> arguments, OptionalArgument<Text> iconLocation,
                        OptionalArgument<int32_t> windowStyle,
                        OptionalArgument<Text> description, OptionalArgument<Text> hotkey);
