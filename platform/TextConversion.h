// The program's texts are GBK; these are its only ways in from, and out to,
// the other encodings that Windows and the stored files use.
#pragma once

#include <string>

#include "platform/Text.h"

// The code page of every text, whatever the system's own ANSI code page is.
constexpr unsigned kGbkCodePage = 936;

// A GBK text as a wide string; the null text gives the empty string.
std::wstring WideText(const Text& text);

// UTF-8 bytes (a leading byte-order mark is skipped) as a GBK text. Invalid
// UTF-8, or a character that GBK cannot hold, gives the empty text rather than
// a text with '?' in it.
Text GbkFromUtf8(const char* bytes, int size);
