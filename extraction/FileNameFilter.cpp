#include "extraction/FileNameFilter.h"

#include <windows.h>
#include <shlwapi.h>

namespace {

const char kMatchAll[] = "*.*";
const char kPatternSeparator[] = ";";

// Capital letters first, then small ones; the six signs between them stay.
bool IsAsciiLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// Full-width letters keep capital and small forms apart as different bytes.
void MakeLettersFullWidth(Text& text) {
    for (int code = 'A'; code <= 'z'; ++code) {
        if (!IsAsciiLetter(code)) continue;
        const Text letter(1, static_cast<char>(code));
        text = ReplaceText(text, letter, FullWidthText(letter), TextCase::Exact);
    }
}

}  // namespace

Truth MatchFileNameFilter(Text& memberName, Text& filter, OptionalArgument<Truth> matchCase) {
    if (TextLength(filter) == 0) return 0;
    if (filter == kMatchAll) return 1;

    memberName = Text(PathFindFileNameA(memberName.c_str()));
    if (matchCase.Value != 0) {
        MakeLettersFullWidth(memberName);
        MakeLettersFullWidth(filter);
    }

    for (const Text& pattern : SplitText(filter, kPatternSeparator)) {
        if (PathMatchSpecA(memberName.c_str(), pattern.c_str())) return 1;
    }
    return 0;
}
