// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "samples/SampleLibrary.h"

namespace quorvane::clitest {

namespace {

// Runs the quorvane-cli program as a child process and hands back how it ended and what it
// printed, and makes the files such runs work on. RunCli and its variants end in RunCliWith, which
// passes the streams through files, while RunCliStarted reads the output from a pipe and lets the
// caller prepare the child. Both build the arguments before fork and wait for the child before
// reading its error file. Paths come from FreshPath, whose counter and folder last as long as the
// test process.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-cli-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the string's
        // own buffer.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        Path = pattern;
    }
    ~TTempDir() {
        // The overload that takes an error code does not throw. An exception leaving a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::string Path;
};

}  // namespace

const std::string& TempDir() {
    // Made on the first call and destroyed at normal process exit, which removes the folder.
    static TTempDir dir;
    return dir.Path;
}

std::string FreshPath(const std::string& suffix) {
    static int counter = 0;
    return TempDir() + "/f" + std::to_string(++counter) + suffix;
}

std::string SampleCopy(int variant) {
    static std::map<int, std::vector<std::uint8_t>> made;
    auto it = made.find(variant);
    // The bytes are kept per variant and written to a new file on each call, so a test may change
    // its copy without affecting later ones.
    if (it == made.end()) it = made.emplace(variant, samples::MakeSampleLibrary(variant)).first;
    const std::string path = FreshPath("-v" + std::to_string(variant) + ".dfu");
    WriteBytes(path, it->second);
    return path;
}

TRun RunCli(const std::vector<std::string>& args) { return RunCliWithInput(args, std::nullopt); }

TRun RunCliWithInput(const std::vector<std::string>& args, const std::optional<std::string>& input) {
    return RunCliWith(args, input, std::nullopt);
}

TRun RunCliWithStdoutTo(const std::vector<std::string>& args, const std::string& stdoutPath) {
    return RunCliWith(args, std::nullopt, stdoutPath);
}

TRun RunCliWith(const std::vector<std::string>& args, const std::optional<std::string>& input,
                const std::optional<std::string>& stdoutPath, std::optional<std::uint64_t> addressSpace) {
    const std::string inPath = FreshPath(".stdin");
    // An empty string is still an input: the file exists and the program meets its end at once.
    // Only std::nullopt leaves the test's own standard input in place.
    if (input) WriteText(inPath, *input);
    const std::string outPath = stdoutPath ? *stdoutPath : FreshPath(".stdout");
    const std::string errPath = FreshPath(".stderr");
    std::vector<char*> argv;
    std::string program = QUORVANE_CLI_PATH;
    argv.push_back(program.data());
    // execv takes pointers to non-const characters, so the arguments are copied. argv points into
    // these copies and into program, which must both live until the child has called execv.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves by _exit, which skips static destructors; a normal exit would remove
        // the shared folder while the parent still uses it. Status 126 means the child's setup
        // failed, 127 that the program could not be started.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
        if (input) {
            const int in = ::open(inPath.c_str(), O_RDONLY);
            if (in < 0 || ::dup2(in, 0) < 0) ::_exit(126);
        }
        // Set last before execv, which the limit outlives. The fallback value 0 is never applied,
        // since setrlimit is called only when a limit was given.
        const rlimit limit{rlim_t(addressSpace.value_or(0)), rlim_t(addressSpace.value_or(0))};
        if (addressSpace && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    TRun run;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.Err = ReadText(errPath);
    // A file named by the caller is left in place for the caller to read.
    if (!stdoutPath) {
        run.Out = ReadText(outPath);
        std::filesystem::remove(outPath);
    }
    std::filesystem::remove(errPath);
    // remove does not fail on a missing file, so this also serves runs without input.
    std::filesystem::remove(inPath);
    return run;
}

TRun RunCliStarted(const std::vector<std::string>& args, const TStart& start) {
    const std::string errPath = FreshPath(".stderr");
    std::vector<std::string> copies = args;
    std::string program = QUORVANE_CLI_PATH;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Opened without O_CREAT, so the caller's file must already exist; otherwise the child
        // ends with 126.
        const int out = start.StdoutFile ? ::open(start.StdoutFile->c_str(), O_WRONLY | O_APPEND) : pipeEnds[1];
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
        ::close(pipeEnds[0]);
        if (start.StdinFile) {
            const int in = ::open(start.StdinFile->c_str(), O_RDONLY);
            if (in < 0 || ::dup2(in, 0) < 0) ::_exit(126);
        }
        // Runs after the streams are in place and before execv. Limits and ignored signals carry
        // over into the program, but signal handlers do not.
        if (start.InChild) start.InChild();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    TRun run;
    char buffer[1 << 16];
    // Reading until the end comes before waitpid, because a program that fills the pipe would
    // otherwise block while the parent waits for it. The end is seen only once the parent has
    // closed its own write end. A read interrupted by a signal is tried again.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) run.Out.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.Err = ReadText(errPath);
    std::filesystem::remove(errPath);
    return run;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

bool IsOneErrorLine(const std::string& err) {
    // "error: " and a line end make 8 characters, so a size above 8 requires a message between
    // them. The first line end must also be the last character, so "error: x\n" passes and a
    // second line does not.
    return err.rfind("error: ", 0) == 0 && err.size() > 8 && err.back() == '\n' &&
           err.find('\n') == err.size() - 1;
}

}  // namespace quorvane::clitest
