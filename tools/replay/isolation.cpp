/*
 * Runs a function in a forked child and gathers its report as text. The child writes lines into
 * memory that was mapped as shared before the fork, so the parent can read them after waitpid
 * however the child ended. The parent then adds how the child died, if it did.
 */
#include "replay/isolation.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace glovane {
namespace {

/// Only the pages that are written cost anything.
constexpr std::size_t kCapacity = std::size_t{64} << 20;

[[noreturn]] void throwSystemError(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

SharedText::SharedText()
    : bytes_(static_cast<char*>(mmap(nullptr, kCapacity, PROT_READ | PROT_WRITE,
                                     MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
    if (bytes_ == MAP_FAILED) throwSystemError("mmap");
}

SharedText::~SharedText() {
    munmap(bytes_, kCapacity);
}

// length_ is an ordinary member, so the child's count does not reach the parent, which reads
// text() up to the first zero byte. The size check keeps at least one byte of the zero-filled
// mapping unwritten for that.
void SharedText::addLine(std::string_view line) {
    if (length_ + line.size() + 1 >= kCapacity) throw std::length_error("the run's record is too long");
    length_ += line.copy(bytes_ + length_, line.size());
    bytes_[length_++] = '\n';
}

std::string runIsolated(const std::function<void(SharedText&)>& run) {
    SharedText problems;
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throwSystemError("fork");
    if (child == 0) {
        try {
            run(problems);
        } catch (const std::exception& error) {
            problems.addLine(error.what());
        }
        // Not _exit: the leak check runs at exit.
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    if (waitpid(child, &status, 0) < 0) throwSystemError("waitpid");
    if (WIFSIGNALED(status))
        return problems.text() + fmt::format("the game died: {}\n", strsignal(WTERMSIG(status)));
    return problems.text() + (WEXITSTATUS(status) == 0 ? "" : "the game died: see the report above\n");
}

}  // namespace glovane
