/*
 * Runs HTTP GET requests on one worker thread that drives a libcurl multi handle. Sending puts a
 * request in a queue guarded by a mutex and wakes the worker, which turns it into a transfer,
 * waits for it, follows permitted redirects and calls the completion. Completions of started
 * requests run on that worker thread, so a slow one holds up the other transfers. The library and
 * the thread are started by the first request, and the destructor stops the thread before it frees
 * the handles.
 */
#include "lookup/http/HttpClient.h"

#include "lookup/http/Curl.h"
#include "lookup/http/RedirectPolicy.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace velmora {

namespace {

constexpr const char* kUserAgent = "Velmora";

// One request in flight; owned by the worker thread.
struct Transfer {
    const Curl& curl;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    int redirects = 0;
    // The time-out covers the whole request, redirects included, not each hop.
    std::chrono::steady_clock::time_point deadline;
    // libcurl writes here through a raw pointer, and appendBody gets the Transfer itself the same
    // way. The object is therefore held on the heap and cannot be copied, so its address stays the
    // same while it changes owner.
    char errorText[CURL_ERROR_SIZE] = {};
    HttpClient::Completion completion;

    explicit Transfer(const Curl& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // libcurl does not copy the header list, so the list lives as long as the transfer. The easy
    // handle must have left the multi handle before this runs.
    ~Transfer() {
        curl.slist_free_all(headers);
        if (easy)
            curl.easy_cleanup(easy);
    }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Counts what has arrived so far, which also covers answers that announce no length. A body of
    // exactly kMaxBodyBytes still passes.
    if (transfer->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // anything short of `bytes` makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

NetworkError transportError(const Transfer& transfer, CURLcode code) {
    // The abort from appendBody reaches us as a write error, so the flag is asked first; both ways
    // of exceeding the limit then give the same code and text.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {kTransportDomain, CURLE_FILESIZE_EXCEEDED,
                "The response body is larger than 16 MiB."};
    // libcurl's detailed message is preferred; when it left none, the general text for the code is
    // used.
    std::string text =
        transfer.errorText[0] ? transfer.errorText : transfer.curl.easy_strerror(code);
    return {kTransportDomain, static_cast<int>(code), text};
}

} // namespace

struct HttpClient::Impl {
    const Curl& curl;
    std::mutex mutex;
    // `pending` and `stopping` are shared between threads and are touched only with `mutex` held.
    std::vector<std::pair<HttpRequest, Completion>> pending;
    bool stopping = false;
    CURLM* multi = nullptr;
    // Touched by the worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::thread worker;

    explicit Impl(const Curl& library) : curl(library) {
        multi = curl.multi_init();
        // Started last, because run() uses `multi` at once.
        worker = std::thread([this] { run(); });
    }

    // The order matters: set the flag, wake the worker out of its poll, join it, and only then
    // touch `transfers`, which belonged to that thread. Easy handles leave the multi handle before
    // either is cleaned up. Requests still queued or in flight are dropped without their
    // completion being called.
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl.multi_wakeup(multi);
        worker.join();
        for (auto& [easy, transfer] : transfers)
            curl.multi_remove_handle(multi, easy);
        transfers.clear();
        curl.multi_cleanup(multi);
    }

    void run() {
        while (startPending()) {
            int running = 0;
            curl.multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE)
                    finish(message->easy_handle, message->data.result);
            }
            // Waits up to a second for socket activity or a wake-up. libcurl remembers a wake-up
            // sent before the poll begins, so a request queued just after startPending() does not
            // sit out the full wait.
            curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    // Moves newly sent requests into the multi handle; false once the client is stopping.
    bool startPending() {
        std::vector<std::pair<HttpRequest, Completion>> batch;
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return false;
            // The queue is taken in one swap and worked on after the lock is released, so a
            // completion called from start() may itself call send() without a deadlock.
            batch.swap(pending);
        }
        for (auto& [request, completion] : batch)
            start(request, std::move(completion));
        return true;
    }

    void start(const HttpRequest& request, Completion completion) {
        auto transfer = std::make_unique<Transfer>(curl);
        transfer->completion = std::move(completion);
        transfer->deadline = std::chrono::steady_clock::now() + request.timeout;
        transfer->easy = curl.easy_init();
        CURL* easy = transfer->easy;
        if (!easy) {
            transfer->completion(NetworkError{kTransportDomain, CURLE_OUT_OF_MEMORY,
                                              "The request could not be created."});
            return;
        }
        for (const auto& [name, value] : request.headers)
            transfer->headers = curl.slist_append(transfer->headers, (name + ": " + value).c_str());

        // libcurl copies the strings set here, so the request may go away afterwards. The header
        // list, the write target and the error buffer are not copied and live in the Transfer.
        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Keeps libcurl from using signals for time-outs, which do not mix with a program of
        // several threads.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed in finish(), one checked hop at a time.
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl.easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
        // Empty: offer every encoding libcurl can decode; the size limit applies to the
        // decoded body, so a small compressed answer cannot unpack into gigabytes.
        curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Stops an answer whose announced length is already too large; appendBody catches the
        // others while they arrive.
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(HttpClient::kMaxBodyBytes));
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);

        add(std::move(transfer));
    }

    // Used for a new request and for the next hop of a redirect. If libcurl refuses the handle,
    // the completion gets the error and the transfer is freed on return.
    void add(std::unique_ptr<Transfer> transfer) {
        CURL* easy = transfer->easy;
        if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
            transfer->completion(NetworkError{kTransportDomain, CURLE_FAILED_INIT,
                                              "The request could not be started."});
            return;
        }
        transfers.emplace(easy, std::move(transfer));
    }

    // The address a 3xx answer points to, if any; the transfer goes on there when that is
    // allowed, otherwise it fails.
    bool followRedirect(std::unique_ptr<Transfer>& transfer) {
        CURL* easy = transfer->easy;
        const char* from = nullptr;
        const char* to = nullptr;
        curl.easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &from);
        curl.easy_getinfo(easy, CURLINFO_REDIRECT_URL, &to);
        // False leaves the transfer with the caller, which then delivers the 3xx answer as an
        // ordinary response. True means the completion was called or the transfer was moved on, so
        // the caller must not use it again.
        if (!to)
            return false;
        if (transfer->redirects == kMaxRedirects) {
            transfer->completion(
                NetworkError{kTransportDomain, CURLE_TOO_MANY_REDIRECTS,
                             "More than " + std::to_string(kMaxRedirects) + " redirects."});
            return true;
        }
        if (!from || !isRedirectAllowed(from, to)) {
            transfer->completion(
                NetworkError{kTransportDomain, CURLE_UNSUPPORTED_PROTOCOL,
                             "Refused a redirect that leaves https or this machine."});
            return true;
        }
        // Rounded up so that 0.4 ms left becomes 1 ms; libcurl reads a time-out of 0 as no limit.
        // If a request allowed 30 s spends 12 s on its first hop, the next gets at most 18000 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            transfer->deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            transfer->completion(NetworkError{kTransportDomain, CURLE_OPERATION_TIMEDOUT,
                                              "The request timed out while redirected."});
            return true;
        }
        const std::string next = to; // `to` lives in the handle, which is about to change
        ++transfer->redirects;
        // Drops the body of the redirect answer, which would otherwise stand in front of the final
        // one.
        transfer->body.clear();
        curl.easy_setopt(easy, CURLOPT_URL, next.c_str());
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        add(std::move(transfer));
        return true;
    }

    void finish(CURL* easy, CURLcode code) {
        // Takes ownership out of the map first; a redirect puts the transfer back under the same
        // handle.
        auto node = transfers.extract(easy);
        if (node.empty())
            return;
        std::unique_ptr<Transfer> transfer = std::move(node.mapped());
        // The handle must leave the multi handle before it is freed or added again for a redirect.
        // This also invalidates libcurl's message, which is why run() passes its handle and result
        // by value.
        curl.multi_remove_handle(multi, easy);
        if (code != CURLE_OK) {
            transfer->completion(transportError(*transfer, code));
            return;
        }
        HttpResponse response;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Integer division picks the whole class: 302 / 100 is 3. Answers such as 404 or 500 are
        // no error here and reach the completion as a response with their status.
        if (response.status / 100 == 3 && followRedirect(transfer))
            return;
        response.body = std::move(transfer->body);
        transfer->completion(std::move(response));
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

// Concurrent first callers wait for one start. When libcurl cannot be loaded, impl_ stays null and
// the reason stays in unavailable_ for later sends.
HttpClient::Impl* HttpClient::started() {
    std::call_once(started_, [this] {
        if (const Curl* curl = loadCurl(&unavailable_))
            impl_ = std::make_unique<Impl>(*curl);
    });
    return impl_.get();
}

void HttpClient::send(HttpRequest request, Completion completion) {
    Impl* impl = started();
    if (!impl) {
        // Without libcurl there is no worker, so the completion runs on the caller's thread before
        // send() returns.
        completion(NetworkError{kTransportDomain, CURLE_FAILED_INIT,
                                "HTTP is not available here: " + unavailable_});
        return;
    }
    {
        std::lock_guard lock(impl->mutex);
        impl->pending.emplace_back(std::move(request), std::move(completion));
    }
    // Comes after the request is queued, so the woken worker finds it, and outside the lock, so
    // the worker need not wait for it.
    impl->curl.multi_wakeup(impl->multi);
}

} // namespace velmora
