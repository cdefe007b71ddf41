// The reader on the build machine: the archive read through <cstdio>, files
// written through POSIX calls, names in UTF-8.
#pragma once

#include "unrar/ArchiveReader.h"

namespace rar {

std::unique_ptr<ByteSource> OpenStdioFile(const std::string& path);

class StdioHost : public ReaderHost {
public:
    std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    void RemoveFile(const std::string& path) override;
    void SetAttributes(const std::string& path, uint32_t attributes) override;
    std::string NameFromUnicode(const std::u16string& name) override;
    bool IsLeadByte(uint8_t) override { return false; }
    char Separator() override { return '/'; }
};

}  // namespace rar
