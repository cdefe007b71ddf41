// Finding a running process by the file name of its image, and ending it.
#pragma once

#include <cstdint>

#include "platform/Text.h"

struct tagPROCESSENTRY32;

// Id of the first process in the snapshot's order whose image file name equals
// `imageName` (compared byte for byte, or with ASCII letters lower-cased when
// `matchCase` is false); 0 when none matches or no snapshot can be taken.
uint32_t FindProcessIdByName(const Text& imageName, OptionalArgument<Truth> matchCase);

// Whether one entry of a process snapshot bears `imageName`, compared as
// FindProcessIdByName compares. The entry's name is its szExeFile up to the
// first zero byte; an entry listed without a name matches no wanted name.
Truth ProcessEntryMatches(const tagPROCESSENTRY32& entry, const Text& imageName, Truth matchCase);

// Ends the first matching process with exit code 0; true exactly when
// TerminateProcess answered 1. Left out, `imageName` is first filled with the
// program's own executable file name.
Truth TerminateProcessByName(OptionalArgument<Text&> imageName, OptionalArgument<Truth> matchCase);
