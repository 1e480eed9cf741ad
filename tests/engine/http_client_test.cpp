/*
 * Sends requests to a test HTTPS server and compares what the two ends saw. Each client brings a
 * whole engine, because asynchronous answers are delivered by its frames or by
 * finishPendingWork(), while perform() returns its response directly. Code 0 stands for a request
 * that got no answer.
 */
#include "engine/net/http_client.h"

#include <optional>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/host/test_host.h"
#include "support/https_server.h"
#include "support/wait.h"

namespace vulo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Pair;
using tovrick::test::eventually;
using tovrick::test::HttpsServer;

// The order of members matters: the engine is built on the host, and http refers into the engine.
struct Client {
    explicit Client(const std::string& certificateFile)
        : host({.facts = {.certificateFile = certificateFile}}) {}

    TestHost host;
    Engine engine{host};
    HttpClient& http = engine.http();
};

TEST(HttpClient, CarriesMethodHeadersAndBinaryBodiesBothWays) {
    HttpsServer server;
    // The explicit length of 5 keeps the NUL inside the text. A body handled as a C string would
    // end there.
    const std::string binary = std::string("a\0b\r\n", 5) + std::string(200'000, '\xff');
    server.answerWith(418, binary);

    const HttpResponse response =
        Client(server.certificateFile())
            .http.perform({
                .url = server.url("/pot?tea=green"),
                .method = "PUT",
                .headers = {{"Content-Type", "application/octet-stream"}, {"X-Cups", "2"}},
                .body = binary,
            });
    EXPECT_EQ(response.code, 418);
    EXPECT_TRUE(response.body == binary);

    const HttpsServer::Request request = server.requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/pot");
    EXPECT_THAT(request.params, Contains(Pair("tea", "green")));
    EXPECT_THAT(request.headers, Contains(Pair("X-Cups", "2")));
    EXPECT_TRUE(request.body == binary);
}

TEST(HttpClient, SendsNothingToAServerThatItCannotTrust) {
    const HttpsServer server, stranger, misnamed("192.0.2.1");
    const struct {
        const HttpsServer& target;
        std::string trusted;
    } cases[] = {{server, ""}, {server, stranger.certificateFile()}, {misnamed, misnamed.certificateFile()}};
    for (const auto& [target, trusted] : cases) {
        SCOPED_TRACE(trusted);
        EXPECT_EQ(Client(trusted).http.perform({.url = target.url("/")}).code, 0);
        // An empty list shows that the connection broke off before a request was sent, not merely
        // that the answer was dropped.
        EXPECT_THAT(target.requests(), IsEmpty());
    }
}

TEST(HttpClient, RefusesOtherProtocolsAndSmuggledHeaders) {
    const HttpsServer server;
    const Client client(server.certificateFile());
    EXPECT_THAT(client.http.perform({.url = "file://" + server.certificateFile()}).body, IsEmpty());
    // A line break in the value would begin a second header, B. This is reported by an exception,
    // unlike a failed connection, which gives code 0.
    EXPECT_THROW((void)client.http.perform({.url = server.url("/"), .headers = {{"A", "1\r\nB: 2"}}}),
                 tovrick::Error);
}

TEST(HttpClient, ASlowAnswerHoldsUpNeitherFramesNorSavesNorOtherRequests) {
    HttpsServer server;
    server.holdAnswers(true);
    Client client(server.certificateFile());
    // Empty until the callback has run, which tells a pending request from one that ended with
    // code 0.
    std::optional<int> patient, hasty;
    bool saveEnded = false;
    client.http.performAsync({.url = server.url("/"), .timeoutSeconds = 120},
                             [&](const HttpResponse& r) { patient = r.code; });
    client.http.performAsync({.url = server.url("/"), .timeoutSeconds = 0.05},
                             [&](const HttpResponse& r) { hasty = r.code; });
    client.engine.saveAsync(server.certificateFile() + ".note", "", [&](const auto&) { saveEnded = true; });

    EXPECT_TRUE(eventually([&] { return client.engine.frame() && hasty && saveEnded; }));
    EXPECT_EQ(hasty, 0);
    EXPECT_EQ(patient, std::nullopt);
    // finishPendingWork() waits for the patient request, so the server has to let its answer go
    // first.
    server.holdAnswers(false);
    client.engine.finishPendingWork();
    EXPECT_EQ(patient, 200);
}

}  // namespace
}  // namespace vulo
