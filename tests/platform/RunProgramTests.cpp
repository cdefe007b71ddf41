// The run-program operation against real processes: which program starts, with
// what command line, window mode, folder and handles, and when it returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Files.h"
#include "platform/Programs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Scratch.h"

namespace {

using Report = std::map<std::string, std::string>;

Report ParseReport(const std::string& content) {
    Report report;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        size_t equals = line.find('=');
        if (equals != std::string::npos) report[line.substr(0, equals)] = line.substr(equals + 1);
        start = end + 1;
    }
    return report;
}

// The probe reports into a file of the scratch folder, named by the environment
// that the started program inherits.
class RunProgramTest : public testing::Test {
protected:
    RunProgramTest() : reportPath_(scratch_.Path() + "\\report.txt") {
        SetEnvironmentVariableA("RUN_PROBE_REPORT", reportPath_.c_str());
    }
    ~RunProgramTest() override {
        SetEnvironmentVariableA("RUN_PROBE_REPORT", nullptr);
        SetEnvironmentVariableA("RUN_PROBE_GO", nullptr);
        SetEnvironmentVariableA("RUN_PROBE_HANDLE", nullptr);
    }

    // A copy of the probe at `relative` inside the scratch folder.
    std::string PlaceProbe(const std::string& relative) {
        size_t separator = relative.rfind('\\');
        if (separator != std::string::npos) scratch_.MakeFolder(relative.substr(0, separator));
        std::string path = scratch_.Path() + "\\" + relative;
        EXPECT_TRUE(CopyFileA((TestProgramFolder() + "\\run_probe.exe").c_str(), path.c_str(), FALSE))
            << path;
        return path;
    }

    bool ReportWritten() const { return FileExists(reportPath_); }

    // Polls for a report of a program that was started without waiting.
    Report AwaitReport() const {
        for (int attempt = 0; attempt < 600 && !ReportWritten(); ++attempt) Sleep(50);
        return ReadReport();
    }

    Report ReadReport() const {
        std::string text;
        ReadWholeFile(reportPath_, text);
        return ParseReport(text);
    }

    ScratchFolder scratch_;
    std::string reportPath_;
};

struct SpacedPathCase {
    const char* program;  // inside the scratch folder
    const char* decoy;    // where a command line split at the first space would go
};

// A split command line would run the decoy; a lost quote would pass arguments.
const SpacedPathCase kSpacedPaths[] = {
    {"My Apps\\tool.exe", "My.exe"},
    {"安装 目录\\vextorin.exe", "安装.exe"},
    {"a b c\\d e\\vextorin.exe", "a.exe"},
};

TEST_F(RunProgramTest, StartsThePathAsItStandsAndNotWhatASplitWouldName) {
    for (const SpacedPathCase& row : kSpacedPaths) {
        SCOPED_TRACE(row.program);
        std::string program = PlaceProbe(row.program);
        PlaceProbe(row.decoy);
        DeleteFileA(reportPath_.c_str());

        ASSERT_EQ(1, RunProgram(program, 1, Omitted<int32_t>()));
        // Waiting means the program has ended, so its report is complete.
        ASSERT_TRUE(ReportWritten());
        Report report = ReadReport();
        EXPECT_EQ(0, lstrcmpiA(program.c_str(), report["module"].c_str())) << report["module"];
        EXPECT_EQ("\"" + program + "\"", report["commandline"]);
    }
}

TEST_F(RunProgramTest, WithoutWaitingReturnsWhileTheProgramStillRuns) {
    std::string program = PlaceProbe("Not Waiting\\tool.exe");
    std::string goName = "RunProbeGo-" + std::to_string(GetCurrentProcessId());
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, goName.c_str());
    ASSERT_NE(nullptr, go);
    SetEnvironmentVariableA("RUN_PROBE_GO", goName.c_str());

    EXPECT_EQ(1, RunProgram(program, 0, Omitted<int32_t>()));
    // The probe reports only once released, so a call that waited for its end
    // would not have come back by now.
    EXPECT_FALSE(ReportWritten());
    SetEvent(go);
    EXPECT_EQ("\"" + program + "\"", AwaitReport()["commandline"]);
    CloseHandle(go);
}

TEST_F(RunProgramTest, InheritsNoHandleButTheEnvironmentAndCurrentFolder) {
    std::string program = PlaceProbe("Handles\\tool.exe");
    SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
    HANDLE event = CreateEventA(&inheritable, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, event);
    SetEnvironmentVariableA("RUN_PROBE_HANDLE",
                            std::to_string(reinterpret_cast<uintptr_t>(event)).c_str());
    std::string folder = scratch_.MakeFolder("current folder");
    char previousFolder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof previousFolder, previousFolder);
    SetCurrentDirectoryA(folder.c_str());

    // The probe can tell: started with inheritance, it sets the event.
    ChildProcess inheriting;
    ASSERT_TRUE(inheriting.Start(program, "", "", 0, true));
    inheriting.WaitForEnd(INFINITE);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    ASSERT_EQ("1", ReadReport()["inherited"]);
    ResetEvent(event);
    DeleteFileA(reportPath_.c_str());

    ASSERT_EQ(1, RunProgram(program, 1, Omitted<int32_t>()));
    SetCurrentDirectoryA(previousFolder);
    Report report = ReadReport();
    EXPECT_EQ("0", report["inherited"]);
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(event, 0));
    EXPECT_EQ(0, lstrcmpiA(folder.c_str(), report["folder"].c_str())) << report["folder"];
    CloseHandle(event);
}

struct WindowModeCase {
    OptionalArgument<int32_t> windowMode;
    const char* expectedShow;
};

// Left out, the mode must still be handed over as a normal window.
const WindowModeCase kWindowModes[] = {
    {Omitted<int32_t>(), "1"},
    {Given<int32_t>(SW_SHOWMINNOACTIVE), "7"},
    {Given<int32_t>(SW_HIDE), "0"},
    {Given<int32_t>(SW_SHOWMAXIMIZED), "3"},
};

TEST_F(RunProgramTest, HandsTheWindowModeOverAsTheShowCommand) {
    std::string program = PlaceProbe("Window Mode\\tool.exe");
    for (const WindowModeCase& row : kWindowModes) {
        SCOPED_TRACE(row.expectedShow);
        DeleteFileA(reportPath_.c_str());
        ASSERT_EQ(1, RunProgram(program, 1, row.windowMode));
        Report report = ReadReport();
        EXPECT_EQ("1", report["showflag"]);
        EXPECT_EQ(row.expectedShow, report["show"]);
    }
}

TEST_F(RunProgramTest, AProgramThatIsNotThereIsNotStarted) {
    PlaceProbe("Missing\\other.exe");
    EXPECT_EQ(0, RunProgram(scratch_.Path() + "\\Missing\\vextorin.exe", 0, Omitted<int32_t>()));
    EXPECT_EQ(0, RunProgram(scratch_.Path() + "\\Missing", 0, Omitted<int32_t>()));
    EXPECT_EQ(0, RunProgram(Text(), 0, Omitted<int32_t>()));
    EXPECT_FALSE(ReportWritten());
}

}  // namespace
