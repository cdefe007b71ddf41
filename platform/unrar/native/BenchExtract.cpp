// Extraction against a plain copy: extracts every member of ARCHIVE into
// WORKDIR/extracted and copies SOURCE to WORKDIR/copy with the reader's buffer
// size, five rounds each, and prints the best throughput of both, their
// ratio and the process's peak resident memory.
//
//   bench_extract ARCHIVE SOURCE WORKDIR
#include "platform/unrar/native/StdioHost.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr size_t kBufferSize = 256 * 1024;
constexpr int kRounds = 5;

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads and writes in turn until fread gives nothing or a write falls short; bytes holds the
// amount read. If either file fails to open the loop is skipped, and whichever did open is still
// closed.
bool CopyFile(const std::string& from, const std::string& to, uint64_t& bytes) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = in && out;
    std::vector<char> buffer(kBufferSize);
    bytes = 0;
    while (ok) {
        size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        if (got == 0) break;
        ok = std::fwrite(buffer.data(), 1, got, out) == got;
        bytes += got;
    }
    if (in) std::fclose(in);
    // Buffered data may leave the process only at fclose, so its failure fails the copy.
    if (out && std::fclose(out) != 0) ok = false;
    return ok;
}

// Walks the archive in order: each header read is followed by one ProcessFile, which must succeed
// before the next header is read. The unpacked sizes add up in bytes.
bool Extract(const std::string& archivePath, const std::string& destination, uint64_t& bytes) {
    static rar::StdioHost host;
    std::unique_ptr<rar::Archive> archive;
    if (rar::Archive::Open(rar::OpenStdioFile(archivePath), host, archivePath, RAR_OM_EXTRACT,
                           archive) != ERAR_SUCCESS)
        return false;
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    bytes = 0;
    int result;
    while ((result = archive->ReadHeader(header)) == ERAR_SUCCESS) {
        if (archive->ProcessFile(RAR_EXTRACT, destination.c_str(), nullptr) != ERAR_SUCCESS)
            return false;
        bytes += header.UnpSize;
    }
    // Only the end-of-archive code means success; any other result that stopped the loop is a
    // failure.
    return result == ERAR_END_ARCHIVE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_extract ARCHIVE SOURCE WORKDIR\n");
        return 2;
    }
    std::string work = argv[3];
    std::string extracted = work + "/extracted";
    // Creates WORKDIR as well, so the copy also has a folder to go to.
    std::filesystem::create_directories(extracted);
    double bestCopy = 0, bestExtract = 0;
    // Both run in each round and overwrite the previous round's files; keeping the best rate
    // leaves out rounds slowed by other load.
    for (int round = 0; round < kRounds; ++round) {
        uint64_t bytes = 0;
        auto start = std::chrono::steady_clock::now();
        if (!CopyFile(argv[2], work + "/copy", bytes)) return 1;
        bestCopy = std::max(bestCopy, bytes / Seconds(start));

        start = std::chrono::steady_clock::now();
        if (!Extract(argv[1], extracted, bytes)) {
            std::fprintf(stderr, "bench_extract: extraction failed\n");
            return 1;
        }
        bestExtract = std::max(bestExtract, bytes / Seconds(start));
    }
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const double mib = 1024.0 * 1024.0;
    std::printf("copy       %8.1f MiB/s\n", bestCopy / mib);
    std::printf("extract    %8.1f MiB/s\n", bestExtract / mib);
    std::printf("ratio      %8.2f\n", bestExtract / bestCopy);
    // Linux gives ru_maxrss in KiB, hence one division to reach MiB.
    std::printf("peak RSS   %8.1f MiB\n", usage.ru_maxrss / 1024.0);
    // Extraction must reach 80% of the copy rate: with a copy at 1000 MiB/s, 800 exits with 0 and
    // 790 with 1.
    return bestExtract >= 0.8 * bestCopy ? 0 : 1;
}
