// Listing, testing and unpacking a RAR archive on disk, member by member,
// through the RAR library's DLL interface.
#pragma once

#include <cstdint>

#include "platform/rar/RarInterface.h"
#include "platform/Text.h"

// The number is also the operation RARProcessFile receives for a member that
// passes the filter: RAR_SKIP, RAR_TEST, RAR_EXTRACT.
enum class ArchiveMode : int32_t {
    List = 0,
    Test = 1,
    Extract = 2,
};

// Unpacks `archivePath` into `destination`. Left out, the destination becomes
// the archive's folder, trimmed, in the caller's variable before the archive is
// opened; a given one is used unchanged. A non-empty password always reaches the
// library, whatever its flag. The result is that of ProcessRarArchive.
Truth ExtractArchive(const Text& archivePath, OptionalArgument<Text> password,
                     OptionalArgument<Text&> destination);

// True only when the archive was read to its end and at least one member passed
// the filter "*.*" and was processed. The password reaches the library only when
// given and not empty; only Extract uses the destination, and not its flag.
Truth ProcessRarArchive(ArchiveMode mode, const Text& archivePath,
                        OptionalArgument<Text> password, OptionalArgument<Text&> destination);

// The address of the first byte of the text's characters; nothing is copied.
int32_t TextAddress(Text& text);

// What the library calls with its messages: hands them to RarCallbackBody.
int CALLBACK RarCallback(UINT message, LPARAM userData, LPARAM parameter1, LPARAM parameter2);

// Answers 0 to every message: no volume change, no password, never a stop.
int RarCallbackBody(UINT message, LPARAM userData, LPARAM parameter1, LPARAM parameter2);
