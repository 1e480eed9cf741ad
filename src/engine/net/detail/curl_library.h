#pragma once

#include <curl/curl.h>

namespace vulo::detail {

/// The functions of libcurl that the engine calls. It is loaded for the first request, not linked:
/// most runs make none, and with its TLS libraries it costs every start time and five megabytes.
struct CurlLibrary {
    /// Set up and ready for any thread. Null if it is not installed.
    [[nodiscard]] static const CurlLibrary* get();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

}  // namespace vulo::detail
