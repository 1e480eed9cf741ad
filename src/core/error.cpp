/*
 * Builds errors that carry their call stack, and turns whatever exception is being handled into
 * one.
 */
#include "core/error.h"

namespace tovrick {

Error::Error(const std::string& message) : std::runtime_error(message), _stackTrace(StackTrace::capture(1)) {}

Error Error::current() {
    try {
        // Rethrowing needs an active exception, else the process terminates. Error is caught
        // first, so its copy keeps the original trace.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& foreign) {
        return Error(foreign.what());
    } catch (...) {
        return Error("unknown exception");
    }
}

std::string Error::standardTrace() const {
    return fmt::format("{}\n{}", what(), _stackTrace.text());
}

std::string Error::extendedTrace() const {
    return fmt::format("{}\n{}", what(), _stackTrace.extendedText());
}

}  // namespace tovrick
