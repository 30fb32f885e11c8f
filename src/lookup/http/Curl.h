#pragma once

#include <curl/curl.h>

#include <string>

namespace velmora {

// libcurl's functions as this program uses them. The library is loaded the first time the
// program speaks HTTP or reads a web address, not at start-up: linked into the program, it and
// the libraries it brings (TLS, Kerberos, LDAP, SSH…) take longer to load than the program's
// own first screen needs.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_free) free;
};

// libcurl, loaded and globally set up once per process (safe from any thread); null when it
// cannot be loaded, with the reason in `error` when given.
const Curl* loadCurl(std::string* error = nullptr);

// Whether libcurl reads `text` as a whole web address; false when libcurl cannot be loaded.
bool curlParsesUrl(const std::string& text);

} // namespace velmora
