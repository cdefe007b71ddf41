// The message boxes and other top-level windows of a program under test, as the
// user sees them: found from outside the program, read, and judged by colour.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace MessageBoxes {

// A visible top-level window of `processId` with the class `className`, or null.
HWND FindProcessWindow(DWORD processId, const char* className);

struct View {
    HWND window = nullptr;
    std::string caption;
    std::string text;
    HWND icon = nullptr;  // the visible icon, null for a box without one
};

// Waits until `processId` shows a message box, or the time is up.
bool WaitFor(DWORD processId, DWORD milliseconds, View& view);

// The error icon is the red one: the warning icon is yellow, the others blue.
bool ShowsErrorIcon(const View& view);

// Starts `program` in its own folder and answers the message boxes it shows in
// turn, each with the next of `answers` (the last one repeats); gives the texts
// of the boxes it answered once the program has ended. One that has not ended
// after 60 s is stopped, and "(did not end)" comes last.
std::vector<std::string> RunAnswering(const std::string& program, const std::vector<int>& answers);

}  // namespace MessageBoxes
