#pragma once

#include <functional>

#include "core/error.h"
#include "framework/hockey.h"

namespace tovrick {

/// Sends errors to the crash-report service, one at a time. On phones it gets every uncaught error;
/// elsewhere the engine prints those, and only what is handed in here is reported.
class ErrorMgr {
public:
    ErrorMgr(vulo::Engine& engine, const WindowMgr& window, const TovrickInfo& info, Random& random);
    ~ErrorMgr();
    ErrorMgr(const ErrorMgr&) = delete;
    ErrorMgr& operator=(const ErrorMgr&) = delete;

    /// Asked for the files to send with each report. An empty function clears it.
    void setAttachmentCallback(std::function<void(Attachments&)> callback) {
        _attachmentCallback = std::move(callback);
    }

    void traceAndUploadScriptError(const Error& error);

private:
    vulo::Engine& _engine;
    Hockey _hockey;
    std::function<void(Attachments&)> _attachmentCallback;
    bool _isUploading = false;
};

}  // namespace tovrick
