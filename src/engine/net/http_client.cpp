#include "engine/net/http_client.h"

#include <memory>

#include <curl/curl.h>

#include "core/error.h"
#include "engine/action/worker_pool.h"

namespace vulo {
namespace {

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// Left until the first request: most runs make none, and TLS is slow to set up.
Transfer newTransfer() {
    static const CURLcode STATUS = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {STATUS == CURLE_OK ? curl_easy_init() : nullptr, curl_easy_cleanup};
}

HeaderList headersOf(const HttpRequest& request) {
    // Without this, curl asks for leave before it sends a large body.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const auto& [name, value] : request.headers) {
        // "Name:" would remove the header; "Name;" is curl's way to send it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw tovrick::Error("Line break in the HTTP header '{}'", name);
        }
        curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

void setMethodAndBody(CURL* curl, const HttpRequest& request) {
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void requireTrust(CURL* curl, const std::string& certificateFile) {
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificateFile.empty()) return;
    curl_easy_setopt(curl, CURLOPT_CAINFO, certificateFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
}

std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

HttpResponse exchange(const HttpRequest& request, const std::string& certificateFile) {
    const Transfer transfer = newTransfer();
    if (!transfer) return {};
    CURL* curl = transfer.get();
    const HeaderList headers = headersOf(request);
    std::string body;

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    setMethodAndBody(curl, request);
    requireTrust(curl, certificateFile);
    if (curl_easy_perform(curl) != CURLE_OK) return {};

    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    return {.code = static_cast<int>(code), .body = std::move(body)};
}

}  // namespace

HttpClient::HttpClient(WorkerPool& workers, std::string certificateFile)
    : _workers(workers), _certificateFile(std::move(certificateFile)) {}

HttpResponse HttpClient::perform(const HttpRequest& request) const {
    return exchange(request, _certificateFile);
}

void HttpClient::performAsync(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    _workers.post<HttpResponse>(
        [request = std::move(request), certificateFile = _certificateFile] {
            return exchange(request, certificateFile);
        },
        std::move(onDone));
}

}  // namespace vulo
