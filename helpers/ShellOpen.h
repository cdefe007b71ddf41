// The shell's open action on a document, a program or a web address.
#pragma once

#include "platform/Text.h"

// Hands `target` to the shell unaltered; whatever the shell answers is dropped.
void ShellOpen(const Text& target);
