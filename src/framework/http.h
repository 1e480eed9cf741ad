#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vulo {
class HttpClient;
}

/// Requests with a fixed time-out, whose failures are logged and come back as values.
namespace tovrick::http {

struct Options {
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    /// Percent-encoded into the URL's query.
    std::map<std::string, std::string> params;
};

struct Failure {
    int responseCode = 0;
    std::optional<std::string> body;  ///< None when nothing answered.
    std::string str;

    /// All of it, for the log.
    [[nodiscard]] std::string text() const;
};

/// Has either a body or an error.
struct Result {
    std::optional<int> code;  ///< None when nothing answered.
    std::optional<std::string> body;
    std::optional<Failure> error;
};

/// Blocks until the answer is there.
[[nodiscard]] Result request(const vulo::HttpClient& client, std::string url, Options options = {});
/// Calls back on the game thread.
void request(vulo::HttpClient& client, std::string url, Options options,
             std::function<void(const Result&)> callback);

}  // namespace tovrick::http
