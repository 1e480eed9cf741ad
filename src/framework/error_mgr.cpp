/*
 * Prints each error handed in and uploads it with its attachments, unless an upload is already
 * running; then the error is only printed, so that reporting cannot feed on its own failures.
 */
#include "framework/error_mgr.h"

#include "core/log.h"
#include "engine/engine.h"
#include "framework/window_mgr.h"

namespace tovrick {
namespace {

void printUnreported(const Error& error) {
    print("ERROR WHILE REPORTING ERROR: " + error.standardTrace());
}

}  // namespace

ErrorMgr::ErrorMgr(vulo::Engine& engine, const WindowMgr& window, const TovrickInfo& info, Random& random)
    : _engine(engine), _hockey(engine, window, info, random) {
    if (window.isAndroid() || window.isIOS()) {
        engine.setErrorHandler([this](const Error& error) { traceAndUploadScriptError(error); });
    }
}

ErrorMgr::~ErrorMgr() {
    // Cleared first, so that errors raised while the pending work finishes no longer arrive here.
    _engine.setErrorHandler({});
    // An upload's completion refers to this object.
    _engine.finishPendingWork();
}

void ErrorMgr::traceAndUploadScriptError(const Error& error) {
    if (_isUploading) return printUnreported(error);

    // Set before the attachment callback runs, so an error that it reports here is printed instead
    // of starting a second upload. Completion resets it, and so does the catch below.
    _isUploading = true;
    const std::string normalTrace = error.standardTrace();
    print(normalTrace);
    try {
        Attachments attachments;
        if (_attachmentCallback) _attachmentCallback(attachments);
        _hockey.uploadScriptError(normalTrace, error.extendedTrace(), attachments,
                                  [this](bool /*success*/) { _isUploading = false; });
    } catch (...) {
        printUnreported(Error::current());
        _isUploading = false;
    }
}

}  // namespace tovrick
