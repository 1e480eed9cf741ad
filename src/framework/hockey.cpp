/*
 * Packs a script crash into a multipart form and posts it to the crash-report host.
 * uploadScriptError fills a FormData with the log, the description, the user ID and the
 * attachments, and hands the finished body to the asynchronous http::request. When the answer
 * comes, verdict turns it into a log line, and the callback learns whether the status was 201.
 */
#include "framework/hockey.h"

#include <array>
#include <ctime>

#include "core/log.h"
#include "engine/engine.h"
#include "framework/http.h"
#include "framework/vulo_util.h"
#include "framework/window_mgr.h"

namespace tovrick {
namespace {

constexpr std::size_t MAX_ATTACHMENTS = 3;
constexpr int CREATED = 201;

/// The body of a multipart/form-data upload.
class FormData {
public:
    // The boundary must not occur inside a file, since the content goes in unescaped. Sixteen
    // random letters make a clash very unlikely.
    explicit FormData(Random& random) {
        std::string letters(16, ' ');
        for (char& letter : letters) letter = char('A' + random.index(26));
        _boundary = fmt::format("BOUNDARY-{}-BOUNDARY", letters);
    }

    void addFile(std::string_view field, std::string_view fileName, std::string_view content) {
        // The empty line ends the part's headers. The line break after the content belongs to the
        // delimiter that follows, so each part has to end with one.
        _files += fmt::format(
            "--{}\r\n"
            "content-disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
            "content-type: application/octet-stream\r\n"
            "content-transfer-encoding: binary\r\n"
            "\r\n{}\r\n",
            _boundary, field, fileName, content);
    }

    [[nodiscard]] http::Options post() const {
        // The closing delimiter has two extra dashes at its end. It goes into a new string, so the
        // collected parts stay as they are, and content-length counts the finished body.
        const std::string body = fmt::format("{}--{}--\r\n", _files, _boundary);
        return {.method = "POST",
                .headers = {{"content-length", std::to_string(body.size())},
                            {"content-type", "multipart/form-data; boundary=" + _boundary}},
                .body = body};
    }

private:
    std::string _boundary;
    std::string _files;
};

std::string localDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> text{};
    std::strftime(text.data(), text.size(), "%c", &local);
    return text.data();
}

// The order of the tests matters. Without a code there is a failure that says why; a code without
// a failure is a 2xx other than 201, such as 200. Only after both tests is `error` sure to hold a
// value.
std::string verdict(const http::Result& result) {
    if (result.code == CREATED) return "Uploaded script crash information to HockeyApp";
    if (!result.code) return "ERROR: Failed to upload crash to HockeyApp, error: " + result.error->text();
    if (!result.error) return "WARNING: Strange response from HockeyApp: null";
    return fmt::format("ERROR: Failed to upload crash to HockeyApp, returned code: {} and body {}",
                       *result.code, result.error->body.value_or(""));
}

}  // namespace

std::string Hockey::_logText(const std::string& normalTrace) const {
    const vulo::DeviceFacts& facts = _engine.facts();
    // The version code can be absent even on Android, and then the plain version is reported.
    const bool usesVersionCode = _window.isAndroid() && _info.androidVersionCode;
    return fmt::format(
        "Package: {}\nVersion: {}\nOS: {}\nManufacturer: {}\nModel: {}\nDate: {}\n\n{}", _info.packageId,
        usesVersionCode ? std::to_string(*_info.androidVersionCode) : _info.version, facts.osVersion,
        facts.devManufacturer, facts.devModel, localDateAndTime(), normalTrace);
}

void Hockey::uploadScriptError(const std::string& normalTrace, const std::string& plusTrace,
                               const Attachments& attachments, std::function<void(bool)> callback) {
    // Checked before the host, so that too many attachments throw even in a build that uploads
    // nothing.
    if (attachments.size() > MAX_ATTACHMENTS) {
        throw Error("Too many attachments for hockey app, maximum amount is {}", MAX_ATTACHMENTS);
    }
    if (_info.crashHost.empty()) return callback(false);

    FormData form(_random);
    form.addFile("log", "log", _logText(normalTrace));
    form.addFile("description", "description",
                 fmt::format("VULO ENVIRONMENT:\n{}\n\nSTRACK TRACE PLUS:\n{}",
                             VuloUtil::getEnvironmentString(_engine.facts()), plusTrace));
    form.addFile("userID", "userID", _window.getUdid());
    // The fields are numbered from attachment0 in the map's name order.
    int number = 0;
    for (const auto& [name, text] : attachments)
        form.addFile(fmt::format("attachment{}", number++), name, text);

    // The handler captures the callback alone and not `this`, so it needs nothing from this object
    // when the answer arrives.
    http::request(_engine.http(),
                  fmt::format("https://{}/api/2/apps/{}/crashes/upload", _info.crashHost, _info.hockeyAppId),
                  form.post(), [callback = std::move(callback)](const http::Result& result) {
                      print(verdict(result));
                      callback(result.code == CREATED);
                  });
}

}  // namespace tovrick
