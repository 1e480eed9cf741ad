/*
 * Builds a request with its query and time-out, performs it and sorts the response into a Result.
 * Both request overloads share makeRequest and judge; one waits for the answer and the other
 * passes it to a callback. A status from 200 to 299 gives a body, and everything else gives a
 * Failure that is also logged.
 */
#include "framework/http.h"

#include "core/json.h"
#include "core/log.h"
#include "engine/net/http_client.h"

namespace tovrick::http {
namespace {

constexpr double TIMEOUT_SECONDS = 10;

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers. A space
            // becomes %20.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

vulo::HttpRequest makeRequest(std::string url, Options options) {
    for (const auto& [name, value] : options.params) {
        // Looked up again for each parameter, since the one before may have added the question
        // mark: a=1 and b=2 turn /x into /x?a=1&b=2.
        const char separator = url.find('?') == std::string::npos ? '?' : '&';
        url += fmt::format("{}{}={}", separator, percentEncoded(name), percentEncoded(value));
    }
    return {.url = std::move(url),
            .method = std::move(options.method),
            .headers = {options.headers.begin(), options.headers.end()},
            .body = std::move(options.body),
            .timeoutSeconds = TIMEOUT_SECONDS};
}

Result judge(const std::string& url, const vulo::HttpResponse& response) {
    const auto& [code, body] = response;
    if (200 <= code && code < 300) return {.code = code, .body = body};

    Result result{.error = Failure{.responseCode = code}};
    // A code of zero or less means that nothing answered: the result's code and the body stay
    // empty, and only responseCode keeps the number.
    if (code > 0) {
        result.code = code;
        result.error->body = body;
        result.error->str = fmt::format(
            "Error in HTTP: Received response code {} requesting '{}'. Returned body:\n{}", code, url, body);
    } else {
        result.error->str = fmt::format("Error in HTTP: Failed to reach '{}'", url);
    }
    trace(result.error->str);
    return result;
}

}  // namespace

std::string Failure::text() const {
    Json record = {{"responseCode", responseCode}, {"str", str}};
    // An empty body is still recorded; only an absent one leaves the field out.
    if (body) record["body"] = *body;
    return jsonText(record);
}

Result request(const vulo::HttpClient& client, std::string url, Options options) {
    const vulo::HttpRequest request = makeRequest(std::move(url), std::move(options));
    return judge(request.url, client.perform(request));
}

void request(vulo::HttpClient& client, std::string url, Options options,
             std::function<void(const Result&)> callback) {
    vulo::HttpRequest request = makeRequest(std::move(url), std::move(options));
    // Copies the URL for judge's message before the request is moved away below.
    auto onDone = [url = request.url, callback = std::move(callback)](const vulo::HttpResponse& response) {
        callback(judge(url, response));
    };
    client.performAsync(std::move(request), std::move(onDone));
}

}  // namespace tovrick::http
