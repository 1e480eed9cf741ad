/*
 * Starts a program in a temporary folder, with its output and errors sent to files there, so they
 * can be read while it runs or afterwards. The exit status is collected in isRunning(), which
 * wait() and the destructor poll; once it is stored, no further signal goes to that id, which the
 * system may have given to another process.
 */
#include "support/process.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/error.h"
#include "core/files.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

constexpr int COULD_NOT_START = 127;

void apply(const Environment& changes) {
    for (const auto& [name, value] : changes) {
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
}

// The file must exist already. The copy stays open across exec, while the descriptor from open
// closes.
void redirect(int descriptor, const char* path) {
    ::dup2(::open(path, O_WRONLY | O_CLOEXEC), descriptor);
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(const Environment& changes) {
    for (const auto& [name, value] : changes) {
        const char* before = std::getenv(name.c_str());
        // A variable that was not set is noted without a value, so that undoing removes it.
        _before[name] = before ? std::optional<std::string>(before) : std::nullopt;
    }
    test::apply(changes);
}

ScopedEnvironment::~ScopedEnvironment() {
    test::apply(_before);
}

Process::Process(std::vector<std::string> command, const Environment& changes) {
    // The child of a process with threads must not allocate, so all is made ready before the fork.
    const std::string outputPath = _folder.write("output", "");
    const std::string errorsPath = _folder.write("errors", "");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The child inherits these changes through the fork; the parent undoes them when it returns.
    const ScopedEnvironment environment(changes);

    _id = ::fork();
    if (_id < 0) throw Error("Could not start {}", command.front());
    if (_id > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    redirect(STDOUT_FILENO, outputPath.c_str());
    redirect(STDERR_FILENO, errorsPath.c_str());
    // execvp returns only on failure. _exit then skips the destructors, which would remove the
    // folder under the parent.
    if (::chdir(_folder.path().c_str()) == 0) ::execvp(arguments.front(), arguments.data());
    ::_exit(COULD_NOT_START);
}

Process::~Process() {
    // Asked first, so that it can remove its sockets and lock files.
    signal(SIGTERM);
    if (eventually([this] { return !isRunning(); })) return;
    // SIGKILL cannot be ignored, so the wait below ends.
    signal(SIGKILL);
    ::waitpid(_id, nullptr, 0);
}

bool Process::isRunning() {
    if (int status = 0; !_result && ::waitpid(_id, &status, WNOHANG) == _id) {
        // Exit code 3 gives 3; death by SIGKILL gives -9.
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !_result;
}

void Process::signal(int number) const {
    if (!_result) ::kill(_id, number);
}

int Process::wait() {
    if (!eventually([this] { return !isRunning(); })) throw Error("The process did not end: {}", errors());
    return *_result;
}

std::string Process::output() const {
    return readFile(_folder / "output");
}

std::string Process::errors() const {
    return readFile(_folder / "errors");
}

}  // namespace tovrick::test
