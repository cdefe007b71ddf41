#include "platform/Text.h"
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

namespace {

// 誠 is D5 5C: its second byte is the code of "\\".
const Text kCheng = "\xD5\x5C";     // 誠: trail byte is "\"
const Text kTrailA = "\x81\x41";    // a GBK character whose trail byte is "A"
const Text kTrailZ = "\x81\x5A";    // trail byte "Z"

struct CountCase {
    const char* name;
    Text text;
    int32_t count;
    Text left;
    Text right;
};

TEST(TextOperations, LeftAndRightCountBytes) {
    const CountCase cases[] = {
        {"zero gives empty", "abc", 0, "", ""},
        {"negative gives empty", "abc", -3, "", ""},
        {"within", "abcdef", 2, "ab", "ef"},
        {"exactly the length", "abc", 3, "abc", "abc"},
        {"beyond the length", "abc", 10, "abc", "abc"},
        {"empty text", "", 2, "", ""},
        {"bytes, not characters", "a" + kCheng, 2, "a\xD5", kCheng},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftText(c.text, c.count), c.left) << c.name;
        EXPECT_EQ(RightText(c.text, c.count), c.right) << c.name;
    }
    EXPECT_EQ(TextLength(kCheng + "ab"), 4);
    EXPECT_EQ(TextLength(Text()), 0);
}

// The separator rule that the registry writer and the special folders share.
TEST(TextOperations, LastSeparatorIsABackslashOfItsOwn) {
    const struct {
        const char* name;
        Text path;
        int32_t expected;
    } cases[] = {
        {"none", "abc", -1},
        {"empty text", "", -1},
        {"the last of several", "a\\b\\c", 3},
        {"at the end", "C:\\dir\\", 6},
        {"trail byte at the end is none", "C:\\dir" + kCheng, 2},
        {"trail byte in a folder name", "C:\\d" + kCheng + "x", 2},
        {"a backslash after the character", "C:\\d" + kCheng + "\\", 6},
        {"a lead byte alone at the end", "a\\\xD5", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(LastSeparator(c.path), c.expected) << c.name;
    EXPECT_EQ(CharacterLength(kCheng, 0), 2u);
    EXPECT_EQ(CharacterLength("\xD5", 0), 1u) << "a lead byte that ends the text";
    EXPECT_EQ(CharacterLength("\\", 0), 1u);
}

struct FindCase {
    const char* name;
    Text text;
    Text sought;
    int32_t start;
    TextCase textCase;
    int32_t expected;
};

TEST(TextOperations, FindStepsOverTwoByteCharacters) {
    const FindCase cases[] = {
        {"first match", "a\\b\\c", "\\", 1, TextCase::Exact, 2},
        {"from a later start", "a\\b\\c", "\\", 3, TextCase::Exact, 4},
        {"start at the match", "a\\b\\c", "\\", 4, TextCase::Exact, 4},
        {"start beyond the text", "a\\b", "\\", 9, TextCase::Exact, -1},
        {"start of zero counts as 1", "\\ab", "\\", 0, TextCase::Exact, 1},
        {"trail byte is not a backslash", "C:" + kCheng, "\\", 1, TextCase::Exact, -1},
        {"backslash after the character", kCheng + "\\", "\\", 1, TextCase::Exact, 3},
        {"trail byte is not a letter", kTrailA + "x", "A", 1, TextCase::Exact, -1},
        {"ignoring case", "Setup.LNK", ".lnk", 1, TextCase::IgnoreAscii, 6},
        {"case kept when exact", "Setup.LNK", ".lnk", 1, TextCase::Exact, -1},
        {"ignore case leaves trail bytes", kTrailA, "a", 1, TextCase::IgnoreAscii, -1},
        {"two-byte sought", "ab" + kCheng + "c", kCheng, 1, TextCase::Exact, 3},
        {"empty sought", "abc", "", 1, TextCase::Exact, -1},
        {"empty text", "", "a", 1, TextCase::Exact, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindText(c.text, c.sought, c.start, c.textCase), c.expected) << c.name;
    }
}

TEST(TextOperations, LowerCaseChangesSingleByteLettersOnly) {
    EXPECT_EQ(LowerCaseText("MarlQuest.EXE"), "marlquest.exe");
    EXPECT_EQ(LowerCaseText(kTrailA + "B" + kTrailZ), kTrailA + "b" + kTrailZ);
    EXPECT_EQ(LowerCaseText("[@Z]"), "[@z]");
    EXPECT_EQ(LowerCaseText(Text()), "");
}

TEST(TextOperations, FullWidthForms) {
    const struct {
        const char* name;
        Text text;
        Text expected;
    } cases[] = {
        {"space", " ", "\xA1\xA1"},
        {"tilde", "~", "\xA1\xAB"},
        {"capital A", "A", "\xA3\xC1"},
        {"small a", "a", "\xA3\xE1"},
        {"exclamation mark, first of the range", "!", "\xA3\xA1"},
        {"brace, last before the tilde", "}", "\xA3\xFD"},
        {"two-byte character kept", kTrailA, kTrailA},
        {"control byte kept", "\t", "\t"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FullWidthText(c.text), c.expected) << c.name;
}

TEST(TextOperations, ReplaceEveryOccurrence) {
    const struct {
        const char* name;
        Text text, sought, replacement;
        TextCase textCase;
        Text expected;
    } cases[] = {
        {"every occurrence", "a.b.c", ".", "::", TextCase::Exact, "a::b::c"},
        {"trail byte untouched", kCheng + "\\", "\\", "/", TextCase::Exact, kCheng + "/"},
        {"letter trail byte untouched", kTrailA + "A", "A", "x", TextCase::Exact, kTrailA + "x"},
        {"ignoring case", "aAa", "A", "b", TextCase::IgnoreAscii, "bbb"},
        {"exact case", "aAa", "A", "b", TextCase::Exact, "aba"},
        {"no rescan of the replacement", "aa", "a", "aa", TextCase::Exact, "aaaa"},
        {"empty sought", "abc", "", "x", TextCase::Exact, "abc"},
        {"empty text", "", "a", "x", TextCase::Exact, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.sought, c.replacement, c.textCase), c.expected) << c.name;
    }
}

TEST(TextOperations, SplitKeepsInnerEmptyPieces) {
    using Pieces = std::vector<Text>;
    const struct {
        const char* name;
        Text text, separator;
        Pieces expected;
    } cases[] = {
        {"plain", "C:\\Apps\\run.exe", "\\", {"C:", "Apps", "run.exe"}},
        {"two separators in a row", "a\\\\b", "\\", {"a", "", "b"}},
        {"separator at the end adds nothing", "C:\\Apps\\", "\\", {"C:", "Apps"}},
        {"leading separators", "\\\\host\\x", "\\", {"", "", "host", "x"}},
        {"only a separator", "\\", "\\", {""}},
        {"no separator", "run.exe", "\\", {"run.exe"}},
        {"trail byte is no separator", "a" + kCheng + "b", "\\", {"a" + kCheng + "b"}},
        {"empty text", "", "\\", {}},
        {"longer separator", "a;;b;;", ";;", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.name;
}

TEST(TextOperations, TrimSpacesOfBothWidths) {
    const struct {
        const char* name;
        Text text, expected;
    } cases[] = {
        {"ASCII spaces", "  C:\\setup  ", "C:\\setup"},
        {"full-width spaces", "\xA1\xA1x\xA1\xA1", "x"},
        {"mixed", " \xA1\xA1 x \xA1\xA1 ", "x"},
        {"inner spaces stay", " a b ", "a b"},
        {"tabs are not spaces", "\tx\t", "\tx\t"},
        {"only spaces", " \xA1\xA1 ", ""},
        {"empty", "", ""},
        // B0 A1 is one character; the A1 after it is no full-width space.
        {"A1 A1 across two characters", "x\xB0\xA1\xA1", "x\xB0\xA1\xA1"},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimSpaces(c.text), c.expected) << c.name;
}

TEST(TextOperations, SpaceTextAndBytes) {
    EXPECT_EQ(SpaceText(3), "   ");
    EXPECT_EQ(SpaceText(0), "");
    EXPECT_EQ(SpaceText(-1), "");

    const char buffer[8] = {'a', 'b', 0, 'c'};
    EXPECT_EQ(BytesToText(buffer), "ab");
    const char full[3] = {'x', 'y', 'z'};
    EXPECT_EQ(BytesToText(full), "xyz");
    EXPECT_EQ(BytesToText(nullptr, 5), "");
}

TEST(TextConversion, WideTextGoesThroughGbk) {
    EXPECT_EQ(WideText("安装a"), std::wstring(L"\x5B89\x88C5" L"a"));
    EXPECT_EQ(WideText(kCheng), std::wstring(L"\x8AA0"));
    EXPECT_EQ(WideText(Text()), std::wstring());
}

TEST(TextConversion, Utf8BecomesGbkOrNothing) {
    const struct {
        const char* name;
        std::string utf8;
        Text expected;
    } cases[] = {
        {"Chinese and ASCII", "\xE5\xAE\x89\xE8\xA3\x85 a", "安装 a"},
        {"byte-order mark skipped", "\xEF\xBB\xBFx", "x"},
        {"only a byte-order mark", "\xEF\xBB\xBF", ""},
        {"empty", "", ""},
        // A half-character would otherwise come through as '?'.
        {"invalid UTF-8", "a\xE5\xAE", ""},
        {"no GBK form", "a\xF0\x9F\x98\x80", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkFromUtf8(c.utf8.data(), static_cast<int>(c.utf8.size())), c.expected) << c.name;
    }
}

}  // namespace
