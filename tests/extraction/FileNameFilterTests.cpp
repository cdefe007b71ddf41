/*
 * Checks the file name filter for its answer and also for what it leaves in its two text
 * arguments, which it rewrites in place. On the ordinary road the name loses its folder parts, and
 * with MatchCase the ASCII letters of name and filter then become full-width. The table compares
 * the answer and both variables after one call; a second test calls twice on the same variables.
 */
#include "extraction/FileNameFilter.h"

#include <gtest/gtest.h>

namespace {

// A conversion that looked at single bytes would take the 41 for a letter and break the character
// apart.
const Text kTrailA = "\x81\x41";  // a GBK character whose trail byte is "A"

struct FilterCase {
    // Names the row in a failure message; it plays no part in the match.
    const char* fault;
    Text name;
    Text filter;
    // Value first, then the flag that says whether it was given. The rows {1, 0} and {0, 1} show
    // that the value alone decides.
    OptionalArgument<Truth> matchCase;
    Truth result;
    // The expected state of the caller's variable after the call, also when the result is 0.
    Text nameAfter;
    Text filterAfter;
};

const OptionalArgument<Truth> kNoCase = Omitted<Truth>();

// Traced for "docs\\readme.txt" against "*.txt" with MatchCase: the name is cut to "readme.txt",
// then the letters of both texts are widened. Dots, digits and wildcards stay single bytes, so the
// pattern still works as a pattern.
TEST(MatchFileNameFilter, PassesByItsPatternsAndLeavesItsChangesInTheVariables) {
    const FilterCase cases[] = {
        // The two fixed answers touch nothing.
        {"empty filter passes nothing", "docs\\a.txt", "", kNoCase, 0, "docs\\a.txt", ""},
        {"empty filter, empty name", "", "", kNoCase, 0, "", ""},
        {"empty filter with MatchCase", "docs\\a.txt", "", Given<Truth>(1), 0, "docs\\a.txt", ""},
        {"match-all keeps folder parts", "docs\\a.txt", "*.*", kNoCase, 1, "docs\\a.txt", "*.*"},
        {"match-all, empty name", "", "*.*", kNoCase, 1, "", "*.*"},
        {"match-all with MatchCase", "Docs\\A.txt", "*.*", Given<Truth>(1), 1, "Docs\\A.txt", "*.*"},
        // "*.*" among other things takes the ordinary road: the name is cut.
        {"space before match-all", "docs\\a.txt", " *.*", kNoCase, 1, "a.txt", " *.*"},
        {"match-all with a trailing separator", "docs\\a.txt", "*.*;", kNoCase, 1, "a.txt", "*.*;"},
        {"match-all as a second pattern", "docs\\a.txt", "*.doc;*.*", kNoCase, 1, "a.txt", "*.doc;*.*"},
        // The last component alone is matched, and stays cut whatever the result.
        {"folder parts are no part of the match", "docs\\readme.txt", "docs*", kNoCase, 0, "readme.txt", "docs*"},
        {"cut also on no match", "bin\\tools\\x.exe", "*.txt", kNoCase, 0, "x.exe", "*.txt"},
        {"cut name matches", "bin\\tools\\x.exe", "x.*", kNoCase, 1, "x.exe", "x.*"},
        {"empty name against a pattern", "", "*.txt", kNoCase, 0, "", "*.txt"},
        // Patterns in order; empty pieces stay, none after a final separator.
        {"second pattern matches", "a.txt", "*.doc;*.txt", kNoCase, 1, "a.txt", "*.doc;*.txt"},
        {"an empty piece is tried in its turn", "a.txt", "*.doc;;*.txt", kNoCase, 1, "a.txt", "*.doc;;*.txt"},
        {"the empty name is tried against every piece", "", "*.doc;;*", kNoCase, 1, "", "*.doc;;*"},
        {"nothing after a final separator", "a.txt", "*.doc;", kNoCase, 0, "a.txt", "*.doc;"},
        {"a trailing space stays in its pattern", "a.txt", "*.txt ;*.doc", kNoCase, 0, "a.txt", "*.txt ;*.doc"},
        // MatchCase makes every ASCII letter full-width in both variables.
        {"MatchCase, same letters", "docs\\readme.txt", "*.txt", Given<Truth>(1), 1, "ｒｅａｄｍｅ.ｔｘｔ", "*.ｔｘｔ"},
        {"MatchCase, no match", "readme.txt", "*.doc", Given<Truth>(1), 0, "ｒｅａｄｍｅ.ｔｘｔ", "*.ｄｏｃ"},
        {"capitals become full-width capitals", "ReadMe.TXT", "R*;z", Given<Truth>(1), 1,
         "ＲｅａｄＭｅ.ＴＸＴ", "Ｒ*;ｚ"},
        {"MatchCase counts by value alone", "readme.txt", "*.txt", {1, 0}, 1, "ｒｅａｄｍｅ.ｔｘｔ", "*.ｔｘｔ"},
        {"a flag without a value is no MatchCase", "readme.txt", "*.txt", {0, 1}, 1, "readme.txt", "*.txt"},
        {"wildcards and digits stay", "ab1.txt", "ab?.txt", Given<Truth>(1), 1, "ａｂ1.ｔｘｔ", "ａｂ?.ｔｘｔ"},
        {"a trail byte that reads as a letter stays", kTrailA + "b.txt", "*.txt", Given<Truth>(1), 1,
         kTrailA + "ｂ.ｔｘｔ", "*.ｔｘｔ"},
    };
    for (const FilterCase& c : cases) {
        // The rows are const and the function writes to its arguments, so each call works on
        // copies.
        Text name = c.name;
        Text filter = c.filter;
        EXPECT_EQ(MatchFileNameFilter(name, filter, c.matchCase), c.result) << c.fault;
        EXPECT_EQ(name, c.nameAfter) << c.fault;
        EXPECT_EQ(filter, c.filterAfter) << c.fault;
    }
}

// The first call cuts "Setup\\" and widens the letters. The second then finds no folder part and
// no ASCII letter to change, which matters to a caller that passes one filter variable along for
// many names.
TEST(MatchFileNameFilter, SecondPassOverFullWidthVariablesChangesNothing) {
    Text name = "Setup\\Data.TXT";
    Text filter = "*.doc;*.TXT";
    const Truth first = MatchFileNameFilter(name, filter, Given<Truth>(1));
    // Taken before the second call, which writes to the same two variables.
    const Text nameAfterFirst = name;
    const Text filterAfterFirst = filter;
    EXPECT_EQ(MatchFileNameFilter(name, filter, Given<Truth>(1)), first);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(name, nameAfterFirst);
    EXPECT_EQ(filter, filterAfterFirst);
}

}  // namespace
