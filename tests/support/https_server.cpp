/*
 * Runs a real HTTPS server inside the test process. Its own threads note each request and answer
 * it, while the test sets the answer and reads the requests under the same mutex. Setup goes from
 * key to certificate to bound port to listening thread, and returns only once the server runs.
 * Teardown lets held requests go, stops the server and then joins the thread.
 */
#include "support/https_server.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "core/error.h"
#include "support/process.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* CERTIFICATE_NAME = "certificate.pem";
constexpr long VALID_SECONDS = 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate selfSigned(EVP_PKEY* key, const std::string& address) {
    Certificate owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago to an hour ahead, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -VALID_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_SECONDS);
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"),
                               -1, -1, 0);
    // Subject and issuer are the same, as in any self-signed certificate. The signature covers all
    // the fields, so signing comes last.
    X509_set_issuer_name(certificate, name);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> validFor(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
        X509_EXTENSION_free);
    // The certificate takes a copy, so the extension is still freed here.
    X509_add_ext(certificate, validFor.get(), -1);

    if (X509_sign(certificate, key, EVP_sha256()) == 0) throw Error("Could not sign a certificate");
    return owner;
}

void writePem(const std::string& path, X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    if (!file || PEM_write_bio_X509(file.get(), certificate) == 0) throw Error("Could not write {}", path);
}

HttpsServer::Request copyOf(const httplib::Request& request) {
    // These maps keep one value per name, so of a repeated parameter or header just one survives.
    HttpsServer::Request copy{
        .method = request.method,
        .path = request.path,
        .params = {request.params.begin(), request.params.end()},
        .headers = {request.headers.begin(), request.headers.end()},
        .body = request.body,
    };
    for (const auto& [name, part] : request.files)
        copy.parts[name] = {part.filename, part.content_type, part.content};
    return copy;
}

}  // namespace

struct HttpsServer::State {
    explicit State(const std::string& address) : certificate(selfSigned(key.get(), address)) {}

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(copyOf(request));
        // Waiting gives up the mutex, so the test can change the answer meanwhile. Code and body
        // are read afterwards: a request held while answerWith(503) is called gets 503 on release.
        released.wait(lock, [this] { return !holding; });
        response.status = code;
        response.set_content(body, "text/plain");
    }

    ScopedEnvironment noProxy{{{"no_proxy", LOOPBACK}}};
    TempDir folder;
    // The order of these members matters: the constructor signs with the key, and the server needs
    // both the key and the certificate.
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;

    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    int code = 200;
    std::string body;
    std::vector<Request> requests;

    // Declared last so that it is destroyed first: it joins while the server and the mutex still
    // exist.
    std::jthread listener;
};

HttpsServer::HttpsServer(const std::string& certifiedAddress)
    : _state(std::make_unique<State>(certifiedAddress)) {
    // A client that gives up leaves the server writing to a closed socket.
    std::signal(SIGPIPE, SIG_IGN);
    writePem(certificateFile(), _state->certificate.get());

    httplib::SSLServer& server = _state->server;
    const httplib::Server::Handler handler = std::bind_front(&State::handle, _state.get());
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    server.set_tcp_nodelay(true);
    _state->port = server.bind_to_any_port(LOOPBACK);
    if (_state->port < 0) throw Error("Could not listen on {}", LOOPBACK);

    _state->listener = std::jthread([&server] { server.listen_after_bind(); });
    // Until it runs, it would miss the call to stop.
    if (!eventually([&] { return server.is_running(); })) throw Error("The server did not start");
}

HttpsServer::~HttpsServer() {
    // A handler still waiting would keep the server from winding down, and the join of the
    // listener would never end.
    holdAnswers(false);
    _state->server.stop();
}

std::string HttpsServer::host() const {
    return fmt::format("{}:{}", LOOPBACK, _state->port);
}

std::string HttpsServer::certificateFile() const {
    return _state->folder / CERTIFICATE_NAME;
}

void HttpsServer::answerWith(int code, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->code = code;
    _state->body = std::move(body);
}

void HttpsServer::holdAnswers(bool hold) {
    const std::scoped_lock lock(_state->mutex);
    _state->holding = hold;
    _state->released.notify_all();
}

std::vector<HttpsServer::Request> HttpsServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace tovrick::test
