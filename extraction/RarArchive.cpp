#include "extraction/RarArchive.h"

#include <windows.h>
#include <shlwapi.h>

#include "extraction/FileNameFilter.h"
#include "platform/rar/RarLibrary.h"

static_assert(sizeof(void*) == sizeof(int32_t), "a text's address fits the callback's user data");

namespace {

const char kMemberFilter[] = "*.*";

// The folder part of the archive path, as the default destination.
Text ArchiveFolder(const Text& archivePath) {
    Text folder = archivePath;
    // The cut is made in place by writing a terminator, so the text keeps its old length until it
    // is rebuilt from c_str(). "C:\a\b.rar" gives "C:\a"; a bare file name gives the empty text.
    PathRemoveFileSpecA(&folder[0]);
    return TrimSpaces(Text(folder.c_str()));
}

unsigned int OpenModeFor(ArchiveMode mode) {
    return mode == ArchiveMode::List ? RAR_OM_LIST_INCSPLIT : RAR_OM_EXTRACT;
}

bool PassesFilter(ArchiveMode mode, Text& memberName) {
    if (mode == ArchiveMode::List) return true;
    Text filter = kMemberFilter;
    return MatchFileNameFilter(memberName, filter, Omitted<Truth>()) != 0;
}

// The interface takes writable pointers: it is handed our own copies, never a caller's text.
char* BytesOf(Text& text) { return &text[0]; }

}  // namespace

Truth ExtractArchive(const Text& archivePath, OptionalArgument<Text> password,
                     OptionalArgument<Text&> destination) {
    if (destination.IsGiven == 0) destination.Value = ArchiveFolder(archivePath);
    return ProcessRarArchive(ArchiveMode::Extract, archivePath, Given(password.Value),
                             GivenVariable(destination.Value));
}

Truth ProcessRarArchive(ArchiveMode mode, const Text& archivePath,
                        OptionalArgument<Text> password, OptionalArgument<Text&> destination) {
    Text archiveName = archivePath;
    RAROpenArchiveDataEx openRecord = {};
    openRecord.ArcName = BytesOf(archiveName);
    openRecord.OpenMode = OpenModeFor(mode);
    HANDLE handle = RarLibrary::RAROpenArchiveEx(&openRecord);
    // The handle gets its owner only after this check, so a failed open leaves nothing to close.
    if (openRecord.OpenResult != 0) return false;
    RarLibrary::OpenArchive archive(handle);

    if (password.IsGiven != 0 && TextLength(password.Value) > 0) {
        Text passwordBytes = password.Value;
        RarLibrary::RARSetPassword(archive.get(), BytesOf(passwordBytes));
    }

    Text destPath = mode == ArchiveMode::Extract ? destination.Value : Text();
    Text destName;
    RARHeaderData header = {};
    Text memberName;
    bool anyProcessed = false;
    for (;;) {
        const int readResult = RarLibrary::RARReadHeader(archive.get(), &header);
        if (readResult == ERAR_END_ARCHIVE) return anyProcessed;
        if (readResult != ERAR_SUCCESS) return false;

        memberName = BytesToText(header.FileName);
        // Set again for each member, because assigning memberName may move its characters and
        // leave the earlier address stale.
        RarLibrary::RARSetCallback(archive.get(), RarCallback, TextAddress(memberName));

        const bool passes = PassesFilter(mode, memberName);
        // A skipped member still goes through RARProcessFile, since that call is what moves the
        // archive on to the next header.
        const int operation = passes ? static_cast<int>(mode) : RAR_SKIP;
        // An empty destination goes over as no destination at all.
        char* destPathBytes =
            mode == ArchiveMode::Extract && destPath.empty() ? nullptr : BytesOf(destPath);
        if (RarLibrary::RARProcessFile(archive.get(), operation, destPathBytes,
                                       BytesOf(destName)) != ERAR_SUCCESS) {
            // One failing member ends the whole run; members unpacked before it stay on disk.
            return false;
        }
        if (passes) anyProcessed = true;
    }
}

int32_t TextAddress(Text& text) {
    // With a count of 0 the call merely hands the pointer back, valid until the text changes or
    // dies.
    char* characters = &text[0];
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(lstrcpynA(characters, characters, 0)));
}

int CALLBACK RarCallback(UINT message, LPARAM userData, LPARAM parameter1, LPARAM parameter2) {
    return RarCallbackBody(message, userData, parameter1, parameter2);
}

int RarCallbackBody(UINT, LPARAM, LPARAM, LPARAM) { return 0; }
