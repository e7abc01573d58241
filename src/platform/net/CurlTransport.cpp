#include "platform/net/CurlTransport.h"

#include <chrono>
#include <utility>

#include <curl/curl.h>

#include "platform/amf/Codec.h"

namespace kordane {

/// One transfer, attached to the multi handle for as long as it lives.
class CurlTransport::Request {
public:
    Request(CURLM* multi, const std::string& url, std::chrono::milliseconds answerLimit, Completion completion)
        : _multi(multi), _completion(std::move(completion)) {
        const bool restricted = set(CURLOPT_PROTOCOLS_STR, "http,https");
        _finished = !restricted || !set(CURLOPT_URL, url.c_str());
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        // A server that takes the connection and never answers would otherwise hold the loading overlay for good. The
        // limit bounds the connection and each stall: an answer that keeps coming slowly is let come, since a call cut
        // short may have been carried out all the same, but not for ever, since a server that trickles a byte now and
        // then would hold the player for good. curl's own check of a low speed averages over several seconds, and so
        // fires late: the stall is timed here, from the last byte that moved either way.
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(answerLimit.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>((answerLimit * WHOLE_CALL_STALLS).count()));
        _stallLimit = answerLimit;
        _lastMoved = std::chrono::steady_clock::now();
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Request::progress);
        set(CURLOPT_XFERINFODATA, this);
        if (url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, ""); // no proxy can reach the local server
        // On a reused connection that turns out dead, curl would send the request again; a purchase must go once.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_WRITEFUNCTION, &Request::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    ~Request() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    void setBody(const std::string& contentType, std::string body) {
        _body = std::move(body);
        _headers = curl_slist_append(_headers, ("Content-Type: " + contentType).c_str());
        _headers = curl_slist_append(_headers, "Expect:"); // saves a round trip
        set(CURLOPT_HTTPHEADER, _headers);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        set(CURLOPT_POSTFIELDS, _body.data());
    }

    void start() { _finished = _finished || curl_multi_add_handle(_multi, _easy) != CURLM_OK; }

    bool is(const CURL* easy) const { return easy == _easy; }
    bool finished() const { return _finished; }

    void finish(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _succeeded = outcome == CURLE_OK && status / 100 == 2;
        _finished = true;
    }

    void complete() {
        if (_completion) _completion(_succeeded ? Response(std::move(_received)) : std::nullopt);
    }

private:
    template <class Setting>
    bool set(CURLoption option, Setting setting) {
        return curl_easy_setopt(_easy, option, setting) == CURLE_OK;
    }

    /// Breaks the transfer off once no byte has moved for the stall limit.
    static int progress(void* request, curl_off_t /*downTotal*/, curl_off_t downNow, curl_off_t /*upTotal*/,
                        curl_off_t upNow) {
        Request& self = *static_cast<Request*>(request);
        const auto now = std::chrono::steady_clock::now();
        if (downNow + upNow != self._moved) {
            self._moved = downNow + upNow;
            self._lastMoved = now;
            return 0;
        }
        return now - self._lastMoved > self._stallLimit ? 1 : 0;
    }

    static size_t receive(char* bytes, size_t /*one*/, size_t count, void* request) {
        std::string& received = static_cast<Request*>(request)->_received;
        if (received.size() + count > amf::MAX_BYTES) return 0; // breaks the transfer off
        received.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    Completion _completion;
    std::string _body;
    std::string _received;
    bool _finished = false;
    bool _succeeded = false;
    std::chrono::milliseconds _stallLimit{0};
    curl_off_t _moved = 0;
    std::chrono::steady_clock::time_point _lastMoved;
};

CurlTransport::CurlTransport(std::chrono::milliseconds answerLimit) : _answerLimit(answerLimit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init(); // NOLINT(cppcoreguidelines-prefer-member-initializer): only after the global start
}

CurlTransport::~CurlTransport() {
    _requests.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlTransport::post(std::string url, std::string contentType, std::string body, Completion completion) {
    Request& request =
        *_requests.emplace_back(std::make_unique<Request>(_multi, url, _answerLimit, std::move(completion)));
    request.setBody(contentType, std::move(body));
    request.start();
}

void CurlTransport::get(std::string url) {
    _requests.emplace_back(std::make_unique<Request>(_multi, url, _answerLimit, nullptr))->start();
}

void CurlTransport::pump() {
    if (_requests.empty()) return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        for (const auto& request : _requests) {
            if (request->is(message->easy_handle)) request->finish(message->data.result);
        }
    }

    // Taken out first, since a completion may start further requests.
    std::vector<std::unique_ptr<Request>> finished;
    for (auto& request : _requests) {
        if (request->finished()) finished.push_back(std::move(request));
    }
    std::erase(_requests, nullptr);
    for (const auto& request : finished) request->complete();
}

void CurlTransport::waitForActivity(std::chrono::milliseconds atMost) {
    if (!_requests.empty()) curl_multi_poll(_multi, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

} // namespace kordane
