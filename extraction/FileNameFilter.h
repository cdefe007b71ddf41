// Whether a file name passes a list of wildcard patterns separated by ";".
#pragma once

#include "platform/Text.h"

// 1 when the file-name part of `memberName` matches one of the patterns of
// `filter`, else 0. The empty filter passes nothing and "*.*" everything, and
// both leave the variables alone. Otherwise `memberName` is cut down to its
// file-name part, and with `matchCase` non-zero (its flag is not looked at) the
// ASCII letters of both variables are made full-width, in the caller's
// variables, whatever the result.
Truth MatchFileNameFilter(Text& memberName, Text& filter, OptionalArgument<Truth> matchCase);
