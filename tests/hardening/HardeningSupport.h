// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the hardening tests share: the state of a document and of a folder,
// taken before a fault and compared after it.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/LibDocument.h"

namespace quorvane::hardening {

using Bytes = std::vector<std::uint8_t>;

// Everything a load or save could disturb in a document.
struct TDocumentState {
    Bytes LibBytes;
    std::int32_t LibSize;
    std::uint16_t ModelCode;
    std::optional<std::uint8_t> VersionByte;
    int VariantNumber;
    TCurrentVariant CurrentVariant;
    TImageTable ImageTable;
    std::int32_t ImageCount;

    explicit TDocumentState(const TLibDocument& doc)
        : LibBytes(doc.File.LibBytes), LibSize(doc.File.LibSize), ModelCode(doc.ModelCode),
          VersionByte(doc.VersionByte), VariantNumber(doc.VariantNumber), CurrentVariant(doc.CurrentVariant),
          ImageTable(doc.ImageTable), ImageCount(doc.ImageCount) {}
    bool operator==(const TDocumentState&) const = default;
};

// A regular file's size and, unless it is too large to read in a test (the
// sparse file of 2 GiB), a hash of its bytes.
inline std::string Digest(const std::filesystem::path& path) {
    const auto size = std::filesystem::file_size(path);
    std::string digest = "file of " + std::to_string(size) + " bytes";
    if (size > (64u << 20)) return digest;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return digest + ", hash " + std::to_string(std::hash<std::string>{}(bytes));
}

// Every entry under a folder: its kind and, for a regular file, its bytes.
// Temporary files left behind show up as entries of their own.
inline std::map<std::string, std::string> FolderState(const std::filesystem::path& root) {
    std::map<std::string, std::string> state;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(e.path(), root).string();
        if (e.is_symlink()) state[name] = "link";
        else if (e.is_directory()) state[name] = "folder";
        else if (e.is_fifo()) state[name] = "fifo";
        else if (e.is_regular_file()) state[name] = Digest(e.path());
        else state[name] = "other";
    }
    return state;
}

// Makes a folder read-only for this process: by its permissions, or for
// root, whom permissions do not stop, by the file system's immutable flag.
inline bool MakeReadOnly(const std::filesystem::path& folder, bool readOnly) {
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder, readOnly ? std::filesystem::perms(0555) : std::filesystem::perms(0755));
        return true;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

}  // namespace quorvane::hardening
