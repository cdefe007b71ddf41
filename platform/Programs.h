// The runtime's run-program operation.
#pragma once

#include <cstdint>

#include "platform/Text.h"

// Starts `program`, a path that is never split at spaces, with no arguments, in
// this program's environment and current folder and inheriting none of its
// handles. With `wait` it returns when the program has ended; without, after at
// most 1000 ms waiting for it to become ready for input. Left out, the window
// mode is a normal window (SW_SHOWNORMAL). True when the program was started.
Truth RunProgram(const Text& program, Truth wait, OptionalArgument<int32_t> windowMode);
