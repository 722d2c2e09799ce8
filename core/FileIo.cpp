// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileIo.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

TWriteFunction& WriteFunction() {
    static TWriteFunction write;
    return write;
}

TReadFunction& ReadFunction() {
    static TReadFunction read;
    return read;
}

long ReadSome(int fd, void* buf, std::size_t count) {
    if (ReadFunction()) return ReadFunction()(fd, buf, count);
    return static_cast<long>(::read(fd, buf, count));
}

long WriteSome(int fd, const void* buf, std::size_t count) {
    if (WriteFunction()) return WriteFunction()(fd, buf, count);
    return static_cast<long>(::write(fd, buf, count));
}

std::string Because(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + ErrorText(error);
}

// Closes a descriptor when the scope ends, unless released first.
struct TFd {
    int fd = -1;
    ~TFd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a save really replaces: the target of a symbolic link, so that the
// link stays a link and the file it names gets the new bytes, whether that
// file exists yet or not. Links are followed one by one, as the system does,
// up to its limit of 40.
std::string ResolveSaveTarget(const std::string& path) {
    std::string target = path;
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        char link[PATH_MAX];
        const ssize_t size = ::readlink(target.c_str(), link, sizeof link - 1);
        if (size < 0) return target;
        const std::string next(link, static_cast<std::size_t>(size));
        target = next.starts_with('/') ? next : DirectoryOf(target) + "/" + next;
    }
    return target;
}

// A target whose permissions say it must not be written: one this process may
// not write to, or, for root, whom no permission stops, one without any write
// bit. The rename would replace it all the same, so it is asked for first.
bool ReadOnlyForUser(const std::string& path, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string ErrorText(int error) {
    // A write past RLIMIT_FSIZE ("ulimit -f") fails with EFBIG, whose own
    // words ("File too large") do not say which limit was met.
    if (error == EFBIG) return "the file size limit is reached (ulimit -f), or the file system holds no larger file";
    return std::strerror(error);
}

void SetWriteFunctionForTesting(TWriteFunction write) { WriteFunction() = std::move(write); }
void SetReadFunctionForTesting(TReadFunction read) { ReadFunction() = std::move(read); }

namespace {

// Opens `path` for reading when it is a regular file of at most `maxSize`
// bytes, and measures it.
TFileResult OpenRegularFile(const std::string& path, std::int64_t maxSize, TFd& file, std::size_t& size) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever; it
    // changes nothing for the regular files that are read.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) return TFileResult::Failure(Because("cannot open", path, errno));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return TFileResult::Failure(Because("cannot measure", path, errno));
    if (S_ISDIR(st.st_mode)) return TFileResult::Failure("cannot open " + path + ": it is a folder");
    if (!S_ISREG(st.st_mode)) return TFileResult::Failure("cannot open " + path + ": not a regular file");
    if (st.st_size > maxSize)
        return TFileResult::Failure("cannot load " + path + ": the file is too large (" +
                                    std::to_string(st.st_size) + " bytes, at most " +
                                    std::to_string(maxSize) + ")");
    size = static_cast<std::size_t>(st.st_size);
    return TFileResult::Success();
}

}  // namespace

TFileResult ReadFileInPieces(const std::string& path, std::int64_t maxSize,
                             const std::function<void(std::size_t size)>& sized,
                             const std::function<void(const std::uint8_t* data, std::size_t count)>& piece) {
    TFd file;
    std::size_t size = 0;
    if (TFileResult opened = OpenRegularFile(path, maxSize, file, size); !opened) return opened;
    sized(size);
    // Pieces small enough to stay in the processor's cache between the read
    // and their use, large enough that the system calls cost nothing. The
    // buffer is mapped for this read alone, so that it leaves no memory behind.
    constexpr std::size_t PieceSize = 64 * 1024;
    void* const mapped = ::mmap(nullptr, PieceSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return TFileResult::Failure(Because("cannot read", path, errno));
    const std::unique_ptr<void, void (*)(void*)> unmap(mapped, [](void* p) { ::munmap(p, PieceSize); });
    auto* const buffer = static_cast<std::uint8_t*>(mapped);
    std::size_t done = 0;
    while (done < size) {
        const long got = ReadSome(file.fd, buffer, std::min(PieceSize, size - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return TFileResult::Failure(Because("cannot read", path, errno));
        if (got == 0)
            return TFileResult::Failure("cannot read " + path + " whole: it ended after " +
                                        std::to_string(done) + " of " + std::to_string(size) +
                                        " bytes");
        piece(buffer, static_cast<std::size_t>(got));
        done += static_cast<std::size_t>(got);
    }
    // A file that grew since it was measured would be read only in part.
    if (ReadSome(file.fd, buffer, 1) > 0)
        return TFileResult::Failure("cannot read " + path + " whole: it changed while being read");
    return TFileResult::Success();
}

TFileResult ReadWholeFile(const std::string& path, std::int64_t maxSize,
                          std::vector<std::uint8_t>& out, std::size_t spare) {
    // Reserved at the final size and appended to: each byte is written once,
    // by the copy from the piece just read.
    std::vector<std::uint8_t> bytes;
    const TFileResult read = ReadFileInPieces(
        path, maxSize, [&](std::size_t size) { bytes.reserve(size + spare); },
        [&](const std::uint8_t* data, std::size_t count) { bytes.insert(bytes.end(), data, data + count); });
    if (!read) return read;
    bytes.resize(bytes.size() + spare, 0);
    out = std::move(bytes);
    return read;
}

TFileMapping::~TFileMapping() {
    if (size_ > 0) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

void TFileMapping::Release(std::size_t offset, std::size_t count) const {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t start = offset / page * page;
    if (count == 0 || start >= size_) return;
    ::madvise(const_cast<std::uint8_t*>(data_) + start, std::min(offset + count, size_) - start, MADV_DONTNEED);
}

TFileResult MapWholeFile(const std::string& path, std::int64_t maxSize, std::shared_ptr<const TFileMapping>& out) {
    TFd file;
    std::size_t size = 0;
    if (TFileResult opened = OpenRegularFile(path, maxSize, file, size); !opened) return opened;
    void* address = nullptr;
    if (size > 0) {
        address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
        if (address == MAP_FAILED) return TFileResult::Failure(Because("cannot read", path, errno));
        ::madvise(address, size, MADV_SEQUENTIAL);
    }
    out = std::make_shared<const TFileMapping>(static_cast<const std::uint8_t*>(address), size);
    return TFileResult::Success();
}

namespace {

// The temporary file of the save under way, for PendingTemporaryFile.
char PendingTemporary[4096];

void NotePendingTemporary(const std::string& path) {
    const std::size_t n = std::min(path.size(), sizeof PendingTemporary - 1);
    std::memcpy(PendingTemporary, path.data(), n);
    PendingTemporary[n] = '\0';
}

}  // namespace

std::string SaveTarget(const std::string& path) { return ResolveSaveTarget(path); }

const char* PendingTemporaryFile() {
    return PendingTemporary;
}

TFileResult WriteFileAtomicallyInPieces(const std::string& requested,
                                        const std::function<void(const TPutBytes& put)>& produce) {
    const std::string path = ResolveSaveTarget(requested);
    mode_t mode = DefaultFileMode();
    struct stat st {};
    const bool replacing = ::stat(path.c_str(), &st) == 0;
    if (replacing) {
        if (S_ISDIR(st.st_mode))
            return TFileResult::Failure("cannot save " + requested + ": it is a folder");
        if (!S_ISREG(st.st_mode))
            return TFileResult::Failure("cannot save " + requested + ": not a regular file");
        if (ReadOnlyForUser(path, st))
            return TFileResult::Failure("cannot save " + requested + ": the file is read-only");
        mode = st.st_mode & 07777;
    }

    std::string temp = DirectoryOf(path) + "/.quorvane-save-XXXXXX";
    TFd file{::mkstemp(temp.data())};
    if (file.fd < 0) return TFileResult::Failure(Because("cannot save", requested, errno));
    NotePendingTemporary(temp);

    auto fail = [&](const char* what, int error) {
        ::close(file.Release());
        ::unlink(temp.c_str());
        NotePendingTemporary({});
        return TFileResult::Failure(Because(what, requested, error));
    };

    int writeError = 0;
    const TPutBytes put = [&](const std::uint8_t* data, std::size_t count) {
        std::size_t done = 0;
        while (writeError == 0 && done < count) {
            const long written = WriteSome(file.fd, data + done, count - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) writeError = written < 0 ? errno : ENOSPC;
            else done += static_cast<std::size_t>(written);
        }
        return writeError == 0;
    };
    produce(put);
    // Bytes written from a mapping whose file another program cut short
    // meanwhile cannot be read by the kernel either.
    if (writeError == EFAULT) {
        fail("cannot write", writeError);
        return TFileResult::Failure("cannot write " + requested + ": the file copied changed while being read");
    }
    if (writeError != 0) return fail("cannot write", writeError);
    // The file replaced keeps its owner and group, as an editor keeps them;
    // where this user cannot give them to the new file, it is not replaced.
    // (The owner goes before the mode, since a change of owner clears the
    // set-user-ID bit.)
    if (replacing) {
        struct stat made {};
        if (::fstat(file.fd, &made) != 0) return fail("cannot write", errno);
        if ((made.st_uid != st.st_uid || made.st_gid != st.st_gid) && ::fchown(file.fd, st.st_uid, st.st_gid) != 0) {
            fail("cannot save", errno);
            return TFileResult::Failure("cannot save " + requested + ": it belongs to user " +
                                        std::to_string(st.st_uid) + " and group " + std::to_string(st.st_gid) +
                                        ", which this user cannot give to the file written in its place");
        }
    }
    if (::fchmod(file.fd, mode) != 0) return fail("cannot write", errno);
    if (::fsync(file.fd) != 0) return fail("cannot write", errno);
    if (::close(file.Release()) != 0) return fail("cannot write", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot save", errno);
    NotePendingTemporary({});
    return TFileResult::Success();
}

TFileResult WriteWholeFileAtomically(const std::string& path, const std::uint8_t* data, std::size_t count) {
    return WriteFileAtomicallyInPieces(path, [&](const TPutBytes& put) { put(data, count); });
}

}  // namespace quorvane
