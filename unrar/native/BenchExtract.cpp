// One extraction for the benchmark: every member of ARCHIVE into the folder
// DEST, through the reader and the native host, as unrar.dll would do it. The
// timing is the script's, so that it measures this process as it does `cp`
// and `bsdtar`; this prints the process's peak resident memory.
//
//   bench_extract ARCHIVE DEST
#include "unrar/native/StdioHost.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_extract ARCHIVE DEST\n");
        return 2;
    }
    rar::StdioHost host;
    std::unique_ptr<rar::Archive> archive;
    if (rar::Archive::Open(rar::OpenStdioFile(argv[1]), host, argv[1], RAR_OM_EXTRACT, archive) !=
        ERAR_SUCCESS) {
        std::fprintf(stderr, "bench_extract: cannot open %s\n", argv[1]);
        return 1;
    }
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    int result;
    while ((result = archive->ReadHeader(header)) == ERAR_SUCCESS) {
        result = archive->ProcessFile(RAR_EXTRACT, argv[2], nullptr);
        if (result != ERAR_SUCCESS) break;
    }
    if (result != ERAR_END_ARCHIVE) {
        std::fprintf(stderr, "bench_extract: %s gives %d\n", header.FileName, result);
        return 1;
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
