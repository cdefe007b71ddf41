// rarpack: packs a folder tree into a RAR 4.x archive of stored members.
//
//   rarpack [--large] [--ansi-names] [--first NAME]... [--add STORED FILE]... OUT.rar [DIR]
//
// DIR's tree becomes the members, named by their path below DIR with "\"
// between elements, folders before their contents, names in byte order;
// --first puts DIR's top-level entry NAME ahead of all others, in the order given.
// --add stores FILE under the name STORED exactly as given; --large writes
// 64-bit size fields on every member; --ansi-names writes non-ASCII names in
// GBK without the Unicode part.
#include "tools/rarpack/RarWriter.h"

#include "unrar/format/RarFormat.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rarpack [--large] [--ansi-names] [--first NAME]... [--add STORED FILE]... OUT.rar [DIR]\n");
    return 2;
}

bool Describe(const std::string& path, const std::string& storedName, rarpack::MemberInfo& member) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    member.StoredName = storedName;
    member.IsDirectory = S_ISDIR(info.st_mode);
    member.DosTime = rarpack::DosTimeOf(info.st_mtime);
    member.Attributes = member.IsDirectory ? rar::kAttributeDirectory : rar::kAttributeArchive;
    if (!(info.st_mode & S_IWUSR)) member.Attributes |= rar::kAttributeReadOnly;
    return true;
}

bool AddEntry(rarpack::RarWriter& writer, const fs::path& path, const std::string& name);

// `skipped` names entries of `folder` that were written already.
bool AddTree(rarpack::RarWriter& writer, const fs::path& folder, const std::string& prefix,
             const std::vector<std::string>& skipped = {}) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "rarpack: cannot list %s\n", folder.c_str());
        return false;
    }
    std::sort(entries.begin(), entries.end());
    for (const auto& path : entries) {
        if (std::find(skipped.begin(), skipped.end(), path.filename().string()) != skipped.end()) continue;
        if (!AddEntry(writer, path, prefix + path.filename().string())) return false;
    }
    return true;
}

bool AddEntry(rarpack::RarWriter& writer, const fs::path& path, const std::string& name) {
    auto status = fs::symlink_status(path);
    rarpack::MemberInfo member;
    if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
        std::fprintf(stderr, "rarpack: left out %s (not a file or folder)\n", path.c_str());
        return true;
    }
    if (!Describe(path.string(), name, member)) return false;
    if (member.IsDirectory) return writer.AddFolder(member) && AddTree(writer, path, name + "\\");
    return writer.AddFile(member, path.string());
}

}  // namespace

int main(int argc, char** argv) {
    rarpack::WriterOptions options;
    std::vector<std::pair<std::string, std::string>> extra;
    std::vector<std::string> first;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--large") {
            options.LargeSizes = true;
        } else if (arg == "--ansi-names") {
            options.AnsiNames = true;
        } else if (arg == "--first" && i + 1 < argc) {
            first.push_back(argv[++i]);
        } else if (arg == "--add" && i + 2 < argc) {
            extra.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2 || (positional.size() == 1 && extra.empty()) ||
        (!first.empty() && positional.size() != 2))
        return Usage();

    rarpack::RarWriter writer(options);
    bool ok = writer.Open(positional[0]);
    for (size_t i = 0; ok && i < first.size(); ++i) {
        const fs::path entry = fs::path(positional[1]) / first[i];
        if (!fs::exists(fs::symlink_status(entry))) {
            std::fprintf(stderr, "rarpack: no %s to put first\n", entry.c_str());
            ok = false;
        } else {
            ok = AddEntry(writer, entry, first[i]);
        }
    }
    if (ok && positional.size() == 2) ok = AddTree(writer, positional[1], "", first);
    for (size_t i = 0; ok && i < extra.size(); ++i) {
        rarpack::MemberInfo member;
        ok = Describe(extra[i].second, extra[i].first, member) &&
             (member.IsDirectory ? writer.AddFolder(member) : writer.AddFile(member, extra[i].second));
        if (!ok && writer.Error().empty()) std::fprintf(stderr, "rarpack: cannot read %s\n", extra[i].second.c_str());
    }
    if (ok) ok = writer.Finish();
    if (!ok) {
        if (!writer.Error().empty()) std::fprintf(stderr, "rarpack: %s\n", writer.Error().c_str());
        std::remove(positional[0].c_str());
        return 1;
    }
    return 0;
}
