#include "helpers/Processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/Owner.h"
#include "platform/Runtime.h"

Truth ProcessEntryMatches(const PROCESSENTRY32& entry, const Text& imageName, Truth matchCase) {
    const Text entryName = BytesToText(entry.szExeFile);
    // A process that is still starting or already gone can be listed without a
    // name; an empty wanted name must never pick it and end a stranger.
    if (entryName.empty()) return 0;
    if (matchCase) return entryName == imageName ? 1 : 0;
    return LowerCaseText(entryName) == LowerCaseText(imageName) ? 1 : 0;
}

uint32_t FindProcessIdByName(const Text& imageName, OptionalArgument<Truth> matchCase) {
    KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) return 0;

    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL read = Process32First(snapshot.get(), &entry); read; read = Process32Next(snapshot.get(), &entry)) {
        if (ProcessEntryMatches(entry, imageName, matchCase.Value)) return entry.th32ProcessID;
    }
    return 0;
}

Truth TerminateProcessByName(OptionalArgument<Text&> imageName, OptionalArgument<Truth> matchCase) {
    if (!imageName.IsGiven) imageName.Value = OwnExecutableFileName();

    const uint32_t processId = FindProcessIdByName(imageName.Value, matchCase);
    // Id 0 is refused here like any process that may not be opened.
    KernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, processId));
    if (!process.valid()) return 0;
    // TerminateProcess only starts the ending, so the process may still exist briefly after a 1.
    return TerminateProcess(process.get(), 0) == 1 ? 1 : 0;
}
