// Calls TerminateProcessByName with the image name left out and writes what
// happened into the file named by its first argument: "before" ahead of the
// call, then the name that the call put into its variable and the result. The
// parent reads the file and the exit code.
#include <cstdio>

#include "helpers/Processes.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount < 2) return 2;
    FILE* report = std::fopen(arguments[1], "wb");
    if (!report) return 2;
    std::fputs("before", report);
    std::fflush(report);

    Text imageName;
    Truth ended = TerminateProcessByName(OmittedVariable(imageName), Omitted<Truth>());

    std::fprintf(report, "|%s|%d", imageName.c_str(), ended);
    std::fclose(report);
    return 7;
}
