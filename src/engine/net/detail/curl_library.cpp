/*
 * Opens libcurl at run time and fills a table with the functions in use. get hands every caller
 * that one table, or null where the library or one of the functions is missing or curl's global
 * setup fails.
 */
#include "engine/net/detail/curl_library.h"

#include <optional>

#include <dlfcn.h>

namespace vulo::detail {
namespace {

constexpr const char* FILE_NAME = "libcurl.so.4";

std::optional<CurlLibrary> load() {
    // It stays to the end: TLS libraries leave handlers behind that run when a thread or the program exits.
    void* const library = ::dlopen(FILE_NAME, RTLD_NOW);
    if (!library) return std::nullopt;
    const auto find = [library]<class Function>(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(::dlsym(library, name));
        return function != nullptr;
    };

    CurlLibrary curl{};
    decltype(&curl_global_init) globalInit = nullptr;
    const bool isWhole =
        find("curl_global_init", globalInit) && find("curl_easy_init", curl.easyInit) &&
        find("curl_easy_setopt", curl.easySetopt) && find("curl_easy_perform", curl.easyPerform) &&
        find("curl_easy_getinfo", curl.easyGetinfo) && find("curl_easy_cleanup", curl.easyCleanup) &&
        find("curl_slist_append", curl.slistAppend) && find("curl_slist_free_all", curl.slistFreeAll);
    // Setup runs only once all functions are found, as globalInit may be null otherwise.
    if (!isWhole || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    // Loaded on the first call, and once even with several threads; a failure is kept too and not
    // tried again.
    static const std::optional<CurlLibrary> LIBRARY = load();
    return LIBRARY ? &*LIBRARY : nullptr;
}

}  // namespace vulo::detail
