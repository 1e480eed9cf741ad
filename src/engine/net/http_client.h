#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vulo {

class WorkerPool;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10;
};

struct HttpResponse {
    int code = 0;  ///< 0 when nothing answered, or its certificate was not trusted.
    std::string body;
};

/// HTTP and HTTPS. Certificates are always checked, and redirects are not followed.
class HttpClient {
public:
    /// With no certificate file, the system's authorities are trusted.
    HttpClient(WorkerPool& workers, std::string certificateFile);

    /// Blocks until the answer is there.
    [[nodiscard]] HttpResponse perform(const HttpRequest& request) const;
    /// `onDone` runs on the game thread, in a later frame.
    void performAsync(HttpRequest request, std::function<void(const HttpResponse&)> onDone);

private:
    WorkerPool& _workers;
    std::string _certificateFile;
};

}  // namespace vulo
