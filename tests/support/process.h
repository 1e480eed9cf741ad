#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/paths.h"

namespace tovrick::test {

/// Changes to the environment. A variable without a value is removed.
using Environment = std::map<std::string, std::optional<std::string>>;

/// Changes this process's own environment for as long as it lives.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Environment& changes);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    Environment _before;
};

/// A child process, run in a folder of its own. It outlives neither this object nor the test.
class Process {
public:
    explicit Process(std::vector<std::string> command, const Environment& changes = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] bool isRunning();
    void signal(int number) const;
    /// Its exit code, or minus the signal that killed it. Throws when it does not end.
    int wait();

    /// What it has written so far.
    [[nodiscard]] std::string output() const;
    [[nodiscard]] std::string errors() const;

private:
    TempDir _folder;
    int _id = 0;
    std::optional<int> _result;
};

}  // namespace tovrick::test
