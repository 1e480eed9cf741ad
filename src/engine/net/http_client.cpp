/*
 * Carries out one HTTP exchange through libcurl's easy interface. Blocking and queued calls both
 * end in `exchange`, which makes a handle of its own each time, so calls share no transfer state.
 * Failure to load, connect, verify or finish gives an empty response with code 0, while an error
 * status such as 404 comes back with its code and body. Only a malformed header throws.
 */
#include "engine/net/http_client.h"

#include <memory>

#include "core/error.h"
#include "engine/action/worker_pool.h"
#include "engine/net/detail/curl_library.h"

namespace vulo {
namespace {

using detail::CurlLibrary;
using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList headersOf(const CurlLibrary& curl, const HttpRequest& request) {
    // Without this, curl asks for leave before it sends a large body.
    HeaderList list(curl.slistAppend(nullptr, "Expect:"), curl.slistFreeAll);
    for (const auto& [name, value] : request.headers) {
        // "Name:" would remove the header; "Name;" is curl's way to send it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw tovrick::Error("Line break in the HTTP header '{}'", name);
        }
        // Appending to a list that has a first node returns that same node, so `list` still owns
        // the whole chain.
        curl.slistAppend(list.get(), line.c_str());
    }
    return list;
}

void setMethodAndBody(const CurlLibrary& curl, CURL* transfer, const HttpRequest& request) {
    // curl keeps only a pointer to the body, so `request` must outlive the transfer. The explicit
    // size lets the body contain zero bytes.
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        curl.easySetopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.easySetopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == "HEAD") curl.easySetopt(transfer, CURLOPT_NOBODY, 1L);
    // Setting the post fields turns the transfer into a POST. This replaces just the verb, so a
    // PUT or a DELETE with a body goes out under its own name.
    curl.easySetopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void requireTrust(const CurlLibrary& curl, CURL* transfer, const std::string& certificateFile) {
    curl.easySetopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificateFile.empty()) return;
    // The given file replaces the system's authorities. Clearing the directory as well keeps curl
    // from accepting those found there.
    curl.easySetopt(transfer, CURLOPT_CAINFO, certificateFile.c_str());
    curl.easySetopt(transfer, CURLOPT_CAPATH, nullptr);
}

std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // Any other count would make curl abort the transfer.
    return size * count;
}

HttpResponse exchange(const HttpRequest& request, const std::string& certificateFile) {
    const CurlLibrary* library = CurlLibrary::get();
    if (!library) return {};
    const CurlLibrary& curl = *library;
    const Transfer owner(curl.easyInit(), curl.easyCleanup);
    CURL* transfer = owner.get();
    if (!transfer) return {};
    const HeaderList headers = headersOf(curl, request);
    std::string body;

    curl.easySetopt(transfer, CURLOPT_URL, request.url.c_str());
    curl.easySetopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // Worker threads run this too, and curl's timeouts must not use process-wide signals there.
    curl.easySetopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl.easySetopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl.easySetopt(transfer, CURLOPT_WRITEFUNCTION, appendTo);
    curl.easySetopt(transfer, CURLOPT_WRITEDATA, &body);
    setMethodAndBody(curl, transfer, request);
    requireTrust(curl, transfer, certificateFile);
    if (curl.easyPerform(transfer) != CURLE_OK) return {};

    long code = 0;
    curl.easyGetinfo(transfer, CURLINFO_RESPONSE_CODE, &code);
    return {.code = static_cast<int>(code), .body = std::move(body)};
}

}  // namespace

HttpClient::HttpClient(WorkerPool& workers, std::string certificateFile)
    : _workers(workers), _certificateFile(std::move(certificateFile)) {}

HttpResponse HttpClient::perform(const HttpRequest& request) const {
    return exchange(request, _certificateFile);
}

void HttpClient::performAsync(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    // The job owns copies of the request and the path, so it does not depend on this client
    // staying alive.
    _workers.post<HttpResponse>(
        [request = std::move(request), certificateFile = _certificateFile] {
            return exchange(request, certificateFile);
        },
        std::move(onDone));
}

}  // namespace vulo
