#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tovrick::test {

/// An HTTPS server on the loopback address, with a self-signed certificate that is made on the spot.
/// It takes any path and method, keeps what arrives, and gives the answer that it has been told to.
class HttpsServer {
public:
    struct Part {
        std::string filename;
        std::string contentType;
        std::string content;
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> params;  ///< From the URL, decoded.
        std::map<std::string, std::string> headers;
        std::string body;
        /// By field name. A multipart/form-data body comes here instead.
        std::map<std::string, Part> parts;
    };

    /// It listens by the time this returns. The certificate is valid for `certifiedAddress` only.
    explicit HttpsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    /// "127.0.0.1:PORT"
    [[nodiscard]] std::string host() const;
    [[nodiscard]] std::string url(const std::string& path) const { return "https://" + host() + path; }
    /// For `DeviceFacts::certificateFile`. Nothing else trusts this server.
    [[nodiscard]] std::string certificateFile() const;

    /// It is 200 with no body at first.
    void answerWith(int code, std::string body = {});
    /// While it holds, requests are taken but not answered.
    void holdAnswers(bool hold);
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace tovrick::test
