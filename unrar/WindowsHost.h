// The reader's view of Windows: files through the ANSI API, so names stay
// bytes of the ANSI code page from the archive to the disk.
#pragma once

#include "unrar/ArchiveReader.h"

namespace rar {

std::unique_ptr<ByteSource> OpenArchiveFile(const char* name, const wchar_t* wideName);

ReaderHost& WindowsHost();

}  // namespace rar
