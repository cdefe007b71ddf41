// Texts are zero-terminated strings of GBK bytes. Lengths and positions count
// bytes; a byte of 0x80 or more begins a two-byte character, and the routines
// that search, replace, split or change case step over such characters so that
// a match never begins inside one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A 32-bit truth value: 0 is false, anything else true.
using Truth = int32_t;

// A null text is the default one; it behaves as the empty text everywhere.
using Text = std::string;

// An optional argument travels as its value and a flag that tells whether the
// caller gave it (1) or left it out (0). Left out, a text is the null text and a
// number is 0; a routine that does not look at the flag uses the value as it is.
template <typename T>
struct OptionalArgument {
    T Value;
    Truth IsGiven;
};

template <typename T>
OptionalArgument<T> Given(T value) { return OptionalArgument<T>{value, 1}; }

template <typename T>
OptionalArgument<T> Omitted() { return OptionalArgument<T>{T{}, 0}; }

// An optional text parameter: the routine may write into the caller's variable.
inline OptionalArgument<Text&> GivenVariable(Text& variable) { return {variable, 1}; }
inline OptionalArgument<Text&> OmittedVariable(Text& variable) { return {variable, 0}; }

enum class TextCase { Exact, IgnoreAscii };

int32_t TextLength(const Text& text);

// The two-byte rule, kept here for every caller: a byte of 0x80 or more begins
// a two-byte character. The length of the character that begins at `pos`: 2,
// or 1 for a one-byte character and for a lead byte that ends the text.
size_t CharacterLength(const Text& text, size_t pos);

// 0-based position of the last backslash that is a character of its own, not
// the trail byte of a two-byte character; -1 when there is none.
int32_t LastSeparator(const Text& path);

// The first or last `count` bytes; 0 or less gives the empty text, more than the
// length the whole text.
Text LeftText(const Text& text, int32_t count);
Text RightText(const Text& text, int32_t count);

// 1-based position of the first occurrence of `sought` that begins at or after
// `start`, or -1. An empty `sought` is never found.
int32_t FindText(const Text& text, const Text& sought, int32_t start = 1,
                 TextCase textCase = TextCase::Exact);

// ASCII letters only; both bytes of a two-byte character stay as they are.
Text LowerCaseText(const Text& text);

// Every character from 0x20 to 0x7E becomes its two-byte full-width GBK form.
Text FullWidthText(const Text& text);

// Every occurrence, left to right; an empty `sought` replaces nothing.
Text ReplaceText(const Text& text, const Text& sought, const Text& replacement,
                 TextCase textCase = TextCase::Exact);

// An empty piece between two separators stays; none is added after a separator
// at the end; the empty text gives no pieces.
std::vector<Text> SplitText(const Text& text, const Text& separator);

// Removes ASCII spaces and full-width spaces (A1 A1) at both ends, nothing else.
Text TrimSpaces(const Text& text);

// `count` ASCII spaces; 0 or less gives the empty text.
Text SpaceText(int32_t count);

// The bytes up to the first zero byte (or all `size` of them); null gives the
// empty text.
Text BytesToText(const void* bytes, size_t size);

template <size_t N>
Text BytesToText(const char (&bytes)[N]) { return BytesToText(bytes, N); }
