// Whole-file reading and crash-safe whole-file writing, shared by the library
// document and the command-line tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/LibFile.h"

namespace quorvane {

// Reads the whole regular file at `path` into `out`. Fails, leaving `out`
// untouched, when the file cannot be opened, is not a regular file (a FIFO
// is refused without waiting for a writer), is larger
// than `maxSize` bytes, or cannot be read whole (it shrank or a read failed).
TFileResult ReadWholeFile(const std::string& path, std::int64_t maxSize,
                          std::vector<std::uint8_t>& out);

// Writes `count` bytes to `path` so that a failure never leaves a damaged
// file behind: the bytes go to a fresh temporary file in the same directory,
// which is synced and then renamed over the target. An existing target keeps
// its permissions; a symbolic link is followed and the file it names is
// replaced. A target that exists but is not a regular file is refused, and
// so is one that is read-only for the user (no write permission; for root,
// no write bit at all), which is left untouched. On
// failure the temporary file is removed and the target is untouched.
TFileResult WriteWholeFileAtomically(const std::string& path, const std::uint8_t* data,
                                     std::size_t count);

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
