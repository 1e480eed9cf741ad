/*
 * Checks how an uncaught error becomes a crash report, by running an app against an HTTPS test
 * server and reading what arrived there and what was logged. The options name that server as the
 * crash host and its certificate as the one to trust, so a report makes the whole journey over
 * HTTPS. An upload may still be under way when the failing callback is over, so
 * finishPendingWork() comes before a look at the server where the app is meant to live on. Two
 * tests send plain requests with parameters to the same server.
 */
#include "framework/http.h"
#include "support/https_server.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct CrashReportTest : testing::Test {
    AppOptions reporting(vulo::DeviceFacts facts = phone()) const {
        facts.certificateFile = server.certificateFile();
        facts.osVersion = "9";
        facts.devManufacturer = "Acme";
        facts.openUdid = "device-7";
        return {.facts = facts,
                .info = {.version = "1.2.3",
                         .androidVersionCode = 41,
                         .packageId = "example.game",
                         .crashHost = server.host(),
                         .hockeyAppId = "abc"}};
    }

    // The executor catches what the callback throws and passes it on to the error handling, so the
    // test itself goes on.
    static void failInACallback(TestApp& app, const char* message) {
        app.framework.executor.callOnce([message] { throw Error(message); });
    }

    CapturedLog log;
    HttpsServer server;
};

TEST_F(CrashReportTest, AnUncaughtErrorOnAPhoneArrivesWithItsAttachment) {
    // The length is given because of the zero byte. Line breaks, dashes and a byte that is not
    // UTF-8 would show if the multipart body were cut or converted anywhere.
    const std::string binary("{\r\n--\0\xff}", 8);
    TestApp app(reporting());
    app.framework.errors.setAttachmentCallback([&](Attachments& files) { files["replay.script"] = binary; });
    failInACallback(app, "it broke");
    // The first report is still pending here, so this error is only logged and the server gets one
    // request.
    failInACallback(app, "and again");
    app.engine.finishPendingWork();

    ASSERT_EQ(server.requests().size(), 1);
    auto report = server.requests()[0];
    EXPECT_EQ(report.method + " " + report.path, "POST /api/2/apps/abc/crashes/upload");
    EXPECT_THAT(
        report.parts["log"].content,
        AllOf(StartsWith("Package: example.game\nVersion: 41\nOS: 9\nManufacturer: Acme\nModel: \nDate: "),
              HasSubstr("\n\nit broke\n"), HasSubstr("crash_report_test.cpp:")));
    EXPECT_THAT(report.parts["description"].content,
                AllOf(StartsWith("VULO ENVIRONMENT:\n"), HasSubstr("\nosBrand                   = Android\n"),
                      HasSubstr("\n\nSTRACK TRACE PLUS:\nit broke\n")));
    EXPECT_EQ(report.parts["userID"].content, "device-7");
    EXPECT_EQ(report.parts["attachment0"].filename, "replay.script");
    EXPECT_EQ(report.parts["attachment0"].content, binary);
    EXPECT_THAT(log.lines, HasLine("ERROR WHILE REPORTING ERROR: and again"));
    EXPECT_TRUE(app.engine.frame());
}

// One app lives through all the cases. If an answer left the reporter busy, the next error would
// be logged as "ERROR WHILE REPORTING ERROR" and the last line would not match. Only 201 counts as
// success; even 200 draws a warning.
TEST_F(CrashReportTest, EveryAnswerIsLoggedAndFreesTheWayForTheNextReport) {
    const std::pair<int, const char*> cases[] = {
        {500, "ERROR: Failed to upload crash to HockeyApp, returned code: 500 and body why"},
        {200, "WARNING: Strange response from HockeyApp: "},
        {201, "Uploaded script crash information to HockeyApp"},
    };
    TestApp app(reporting());
    for (const auto& [code, line] : cases) {
        server.answerWith(code, "why");
        failInACallback(app, "it broke");
        app.engine.finishPendingWork();
        EXPECT_THAT(log.lines.back(), StartsWith(line));
    }
}

// Each app logs the error itself, which makes three lines. Only the one without a certificate
// tries to upload and fails; the one without a host and the desktop do not try, hence a single
// upload error. It has to be logged by the time the app is destroyed, as nothing here waits for
// it.
TEST_F(CrashReportTest, NothingReachesAnUntrustedOrUnnamedServiceOrLeavesADesktop) {
    AppOptions untrusting = reporting();
    untrusting.facts.certificateFile.clear();
    AppOptions unnamed = reporting();
    unnamed.info.crashHost.clear();
    for (const AppOptions& options : {untrusting, unnamed, reporting(desktop())}) {
        TestApp app(options);
        failInACallback(app, "it broke");
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(log.lines, testing::Contains(StartsWith("it broke")).Times(3));
    EXPECT_THAT(
        log.lines,
        testing::Contains(StartsWith("ERROR: Failed to upload crash to HockeyApp, error: ")).Times(1));
}

TEST_F(CrashReportTest, AFatalErrorIsReportedBeforeTheProgramEnds) {
    TestApp app(reporting());
    app.framework.director.registerLoopFunction([](double) { throw Error("the loop broke"); });
    app.framework.director.start();
    // No finishPendingWork() follows: the report must have arrived by the time run() returns.
    EXPECT_NE(app.engine.run(), 0);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CrashReportTest, UrlParametersArriveAsTheyWereGiven) {
    TestApp app(reporting());
    // These characters have a meaning of their own in a URL. Unescaped, "1&c=2#" would end at the
    // '&', begin a second parameter c and turn the rest into a fragment.
    const std::map<std::string, std::string> params = {{"a b", "1&c=2#"}, {"\xc3\xa5", "100%+"}};
    server.answerWith(404, "gone");
    const http::Result result = http::request(app.engine.http(), server.url("/find"), {.params = params});

    EXPECT_EQ(server.requests().at(0).params, params);
    EXPECT_EQ(result.code, 404);
    // The text of a failed answer is found in the error, and the body stays empty.
    EXPECT_EQ(result.body, std::nullopt);
    EXPECT_EQ(result.error.value().body, "gone");
}

TEST_F(CrashReportTest, AReportThatCannotBeMadeLeavesTheWayFreeForTheNext) {
    TestApp app(reporting());
    bool attachable = false;
    // The callback fails while the report is being put together, before anything is sent. The flag
    // is captured by reference, so the same callback succeeds the second time.
    app.framework.errors.setAttachmentCallback([&](Attachments& /*files*/) {
        if (!attachable) throw Error("no replay to attach");
    });
    failInACallback(app, "it broke");
    app.engine.finishPendingWork();
    EXPECT_THAT(server.requests(), IsEmpty());

    attachable = true;
    failInACallback(app, "and again");
    app.engine.finishPendingWork();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_THAT(server.requests()[0].parts["log"].content, HasSubstr("\n\nand again\n"));
}

// The parameters must follow with '&'. A second '?' would make the value of page "2?size=10".
TEST_F(CrashReportTest, ParametersJoinAQueryThatTheUrlAlreadyHolds) {
    TestApp app(reporting());
    server.answerWith(200, "");
    const http::Result result =
        http::request(app.engine.http(), server.url("/find?page=2"), {.params = {{"size", "10"}}});

    EXPECT_EQ(result.code, 200);
    const std::map<std::string, std::string> expected = {{"page", "2"}, {"size", "10"}};
    EXPECT_EQ(server.requests().at(0).params, expected);
}

}  // namespace
}  // namespace tovrick::test
