// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and crash-safe whole-file writing, shared by the library
// document and the command-line tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LibFile.h"

namespace quorvane {

// Reads the whole regular file at `path` into `out`, followed by `spare`
// zero bytes. `out` is allocated once at its final size and filled by
// reading, never zero-filled first nor grown. Fails, leaving `out`
// untouched, when the file cannot be opened, is not a regular file (a FIFO
// is refused without waiting for a writer), is larger
// than `maxSize` bytes, or cannot be read whole (it shrank or a read failed).
TFileResult ReadWholeFile(const std::string& path, std::int64_t maxSize,
                          std::vector<std::uint8_t>& out, std::size_t spare = 0);

// Reads the file as ReadWholeFile does, with the same refusals, but hands it
// over in pieces without keeping it: `sized` learns the size before the
// first piece, `piece` gets the bytes in order. A failure can come after some
// pieces were handed over; the caller then drops what it made of them.
TFileResult ReadFileInPieces(const std::string& path, std::int64_t maxSize,
                             const std::function<void(std::size_t size)>& sized,
                             const std::function<void(const std::uint8_t* data, std::size_t count)>& piece);

// A regular file mapped read-only into memory, unmapped when destroyed. Its
// pages are read from the file when first touched; a file that another
// program cuts short meanwhile raises SIGBUS on the lost pages, which a
// program that maps files handles.
class TFileMapping {
public:
    TFileMapping(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    ~TFileMapping();
    TFileMapping(const TFileMapping&) = delete;
    TFileMapping& operator=(const TFileMapping&) = delete;
    const std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    // Drops the pages of [offset, offset + count) from this process's memory;
    // touched again, they are read from the file again.
    void Release(std::size_t offset, std::size_t count) const;

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Maps the whole regular file at `path`, with the refusals of ReadWholeFile.
// An empty file gives a mapping of no bytes.
TFileResult MapWholeFile(const std::string& path, std::int64_t maxSize, std::shared_ptr<const TFileMapping>& out);

// Writes `count` bytes to `path` so that a failure never leaves a damaged
// file behind: the bytes go to a fresh temporary file in the same directory,
// which is synced and then renamed over the target. An existing target keeps
// its permissions, owner and group (refused when this user cannot give them
// to the new file); a symbolic link is followed and the file it names is
// replaced. A target that exists but is not a regular file is refused, and
// so is one that is read-only for the user (no write permission; for root,
// no write bit at all), which is left untouched. On
// failure the temporary file is removed and the target is untouched.
TFileResult WriteWholeFileAtomically(const std::string& path, const std::uint8_t* data,
                                     std::size_t count);

// The file a save to `path` replaces: the file its symbolic links lead to,
// followed one by one as the system does, or `path` itself.
std::string SaveTarget(const std::string& path);

// Writes a file as WriteWholeFileAtomically does, its bytes handed over in
// order by `produce` through `put`, so that they need not be held whole.
// `put` returns false once a write has failed; `produce` may then stop, and
// the save fails with that write's reason.
using TPutBytes = std::function<bool(const std::uint8_t* data, std::size_t count)>;
TFileResult WriteFileAtomicallyInPieces(const std::string& path,
                                        const std::function<void(const TPutBytes& put)>& produce);

// What a failed call's `error` (an errno value) means, for messages: the
// system's words, but for EFBIG the cause the user can act on.
std::string ErrorText(int error);

// The temporary file of the save under way ("" when there is none), for a
// signal handler that ends the program in the middle of a save to remove.
const char* PendingTemporaryFile();

// Test seam: the function that writes to the temporary file, with the
// signature of POSIX write(). Tests install one that fails part-way, as a
// full disk would; an empty function restores the real write.
using TWriteFunction = std::function<long(int fd, const void* buf, std::size_t count)>;
void SetWriteFunctionForTesting(TWriteFunction write);

// Test seam: the function that reads the file being loaded, with the
// signature of POSIX read(). Tests install one that changes the file under
// the reader, as another program could; an empty function restores the real read.
using TReadFunction = std::function<long(int fd, void* buf, std::size_t count)>;
void SetReadFunctionForTesting(TReadFunction read);

}  // namespace quorvane
