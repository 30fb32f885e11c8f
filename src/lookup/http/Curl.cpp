/*
 * Opens libcurl at run time, fills a table of its functions and sets the library up once for the
 * process. The outcome, good or bad, is kept in one static object, so a failed load is not tried
 * again and later callers get the same reason. The address check goes through the same table and
 * therefore triggers the load as well.
 */
#include "lookup/http/Curl.h"

#include <dlfcn.h>

namespace velmora {

namespace {

// The soname libcurl has kept since 2007.
constexpr const char* kLibrary = "libcurl.so.4";

// The function type is deduced from the slot, so the cast follows the declaration in curl.h that
// the slot was made from.
template <typename Function> bool resolve(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(::dlsym(library, name));
    return slot != nullptr;
}

struct Loaded {
    Curl curl{};
    std::string error;
    bool ok = false;
};

Loaded load() {
    Loaded loaded;
    // Never closed: handles and threads of libcurl live until the process ends.
    void* library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        loaded.error = reason ? reason : std::string(kLibrary) + " could not be loaded";
        return loaded;
    }
    Curl& c = loaded.curl;
    const char* missing = nullptr;
    // Remembers the first name that is missing and skips the lookups after it, so the error names
    // one function and a partly filled table is never handed out.
    auto need = [&](const char* name, auto& slot) {
        if (!missing && !resolve(library, name, slot))
            missing = name;
    };
    need("curl_global_init", c.global_init);
    need("curl_easy_init", c.easy_init);
    need("curl_easy_cleanup", c.easy_cleanup);
    need("curl_easy_setopt", c.easy_setopt);
    need("curl_easy_getinfo", c.easy_getinfo);
    need("curl_easy_strerror", c.easy_strerror);
    need("curl_slist_append", c.slist_append);
    need("curl_slist_free_all", c.slist_free_all);
    need("curl_multi_init", c.multi_init);
    need("curl_multi_cleanup", c.multi_cleanup);
    need("curl_multi_add_handle", c.multi_add_handle);
    need("curl_multi_remove_handle", c.multi_remove_handle);
    need("curl_multi_perform", c.multi_perform);
    need("curl_multi_poll", c.multi_poll);
    need("curl_multi_wakeup", c.multi_wakeup);
    need("curl_multi_info_read", c.multi_info_read);
    need("curl_url", c.url);
    need("curl_url_cleanup", c.url_cleanup);
    need("curl_url_set", c.url_set);
    need("curl_url_get", c.url_get);
    need("curl_free", c.free);
    if (missing) {
        loaded.error = std::string(kLibrary) + " has no " + missing;
        return loaded;
    }
    // Global set-up comes before any other libcurl call; running it inside the one-time load keeps
    // two threads from doing it at once.
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = std::string(kLibrary) + " could not be set up";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

} // namespace

// The returned table lives until the process ends, so callers may keep the pointer. On success
// `error` is set to an empty string.
const Curl* loadCurl(std::string* error) {
    // Loaded once, on first use; a thread that comes while another loads it waits for it.
    static const Loaded loaded = load();
    if (error)
        *error = loaded.error;
    return loaded.ok ? &loaded.curl : nullptr;
}

bool curlParsesUrl(const std::string& text) {
    const Curl* curl = loadCurl();
    if (!curl)
        return false;
    CURLU* url = curl->url();
    if (!url)
        return false;
    const bool ok = curl->url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    curl->url_cleanup(url);
    return ok;
}

} // namespace velmora
