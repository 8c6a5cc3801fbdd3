/*
 * Carries out HTTP requests beside the frames, on libcurl's multi interface. start() makes a
 * transfer that enters itself in a shared pool; poll() moves the active ones on without blocking
 * and passes the finished to finish(), which completes, fails or redirects them. A transfer counts
 * as done once it has no easy handle, and that is what an awaiting sequence waits for before it
 * takes the response. settle() is the blocking counterpart of poll(), limited in real time.
 * Destroying a transfer takes it out of the pool and so cancels it.
 */
#include "platform/io/http.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/host/host.h"

namespace darov {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
// How long a scripted frame waits for a peer that does not answer.
constexpr std::chrono::seconds kPatience{3};

// The release function is part of the type, so the pointer needs no room for a deleter.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size());
}

bool isWebAddress(std::string_view url) {
    // libcurl reads the address up to the first zero byte, so with one inside, the address checked
    // here would not be the one requested.
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) && url.find('\0') == std::string_view::npos;
}

// Setting this list hides the environment's from libcurl, so that one is carried along.
std::string hostsWithoutProxy() {
    const char* inherited = std::getenv("no_proxy");
    if (!inherited) inherited = std::getenv("NO_PROXY");
    // libcurl takes the star as "every host" only when it stands alone, so nothing may be put in
    // front of it.
    if (inherited && std::string_view(inherited) == "*") return inherited;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", inherited ? inherited : "");
}

}  // namespace

struct HttpPool {
    HttpPool() {
        // Being static, this runs once per process, and later pools see the same result.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (started == CURLE_OK) multi.reset(curl_multi_init());
        if (!multi) throw std::bad_alloc();
    }

    Owned<CURLM, curl_multi_cleanup> multi;
    // Plain pointers to the transfers whose easy handles the multi handle holds. detach() takes a
    // transfer out before it is destroyed.
    std::vector<HttpTransfer*> active;
};

struct HttpTransfer {
    HttpTransfer(std::shared_ptr<HttpPool> owner, Http::Request asked)
        : pool(std::move(owner)), request(std::move(asked)), deadline(host().time() + request.timeoutSeconds) {
        // A refused address leaves `easy` empty, so the call is done at once, with an error in its
        // response.
        if (isWebAddress(request.url)) {
            send();
        } else {
            fail("not an http or https address");
        }
    }
    // The pool keeps the address of the transfer and libcurl that of its body, so it must stay
    // where it was made.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { detach(); }

    void send() {
        easy.reset(curl_easy_init());
        if (!easy) return fail("out of memory");
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, cancelling a request would hold the frame until its name lookup has ended.
        set(CURLOPT_QUICK_EXIT, 1L);
        // Requests are few and far apart, and an idle connection ties up a server's worker.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_WRITEFUNCTION, &HttpTransfer::append);
        set(CURLOPT_WRITEDATA, &response.body);
        // The content type decides the method: with one the request is a POST, even if the body is
        // empty; without one it is a GET.
        if (!request.contentType.empty()) {
            // libcurl copies neither this list nor the body, so both are members that last as long
            // as the transfer.
            headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
            set(CURLOPT_HTTPHEADER, headers.get());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.c_str());
        }
        if (const CURLMcode code = curl_multi_add_handle(pool->multi.get(), easy.get())) {
            return fail(curl_multi_strerror(code));
        }
        // Entered only after the multi handle has accepted it, so that detach() can tell from this
        // list whether there is anything to remove.
        pool->active.push_back(this);
    }

    void finish(CURLcode result) {
        // This is how a refusal by append() arrives here.
        if (result == CURLE_WRITE_ERROR) return fail("the body is too large");
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));

        long status = 0;
        const char* location = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // libcurl is not told to follow redirects, so it reports the target here. The text belongs
        // to the easy handle; redirect() takes its argument as a string of its own, because it
        // frees that handle before using it.
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
        response.status = static_cast<int>(status);
        if (location) return redirect(location);

        // Statuses 200 to 299 count as success. With others, such as 404, the body is kept beside
        // the error.
        response.ok = status / 100 == 2;
        if (!response.ok) response.error = fmt::format("status {}", status);
        detach();
    }

    // Followed by hand, because libcurl cannot judge each hop by the one before it.
    void redirect(std::string location) {
        // Five redirects are followed; the sixth makes the count 6 and fails.
        if (++redirects > kMaxRedirects) return fail("too many redirects");
        if (!mayRedirect(request.url, location)) return fail("redirected to an unsafe address");
        // 307 and 308 ask for the same method and body again. After other redirects the request
        // goes on as a GET.
        const bool keepsMethod = response.status == 307 || response.status == 308;
        // A form may hold what the player typed, so it goes on only where no one can read it on the way.
        if (keepsMethod && !request.body.empty() && !hasScheme(location, "https://")) {
            return fail("a form was redirected to a plain http address");
        }
        detach();
        // The body may stay, since send() looks at it only when there is a content type.
        if (!keepsMethod) request.contentType.clear();
        request.url = std::move(location);
        response = {};
        send();
    }

    void fail(std::string error) {
        detach();
        // Part of a body may have come in before the failure, and it must not pass for an answer.
        response.body.clear();
        response.error = std::move(error);
    }

    void detach() {
        // The handle has to leave the multi handle before it is freed. A transfer that was not
        // entered, or is already detached, skips this, so calling detach() twice does no harm.
        if (std::erase(pool->active, this) > 0) curl_multi_remove_handle(pool->multi.get(), easy.get());
        easy.reset();
    }

    bool done() const { return !easy; }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Since the body does not grow past the limit, the subtraction cannot wrap, whereas a sum
        // of sizes might.
        if (count > Http::kMaxBodyBytes - body.size()) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    // Shared, so that the multi handle outlives the transfers even if Http goes first.
    std::shared_ptr<HttpPool> pool;
    Http::Request request;
    // On the host's clock and set once, so redirects do not extend it: a request made at 10 s with
    // a timeout of 5 s fails at the first poll() from 15 s on, however many hops it has made.
    double deadline;
    /// Real time, from the first frame that waits for this request.
    std::optional<RealClock::time_point> patienceEnds;
    int redirects = 0;
    HttpResponse response;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy;
};

Http::Http() = default;
Http::~Http() = default;

HttpCall Http::start(Request request) {
    // Made on the first request, so libcurl is not started before it is needed.
    if (!pool_) pool_ = std::make_shared<HttpPool>();
    return HttpCall(std::make_shared<HttpTransfer>(pool_, std::move(request)));
}

void Http::poll() {
    if (!pool_ || pool_->active.empty()) return;

    int count = 0;
    curl_multi_perform(pool_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &count)) {
        const auto found = std::ranges::find(pool_->active, message->easy_handle,
                                             [](const HttpTransfer* transfer) { return transfer->easy.get(); });
        // The result is read before finish() runs, because the message is no longer valid once its
        // handle has been removed.
        if (message->msg == CURLMSG_DONE && found != pool_->active.end()) (*found)->finish(message->data.result);
    }
    // Goes through a copy, because fail() erases the transfer from the list itself.
    for (HttpTransfer* transfer : std::vector(pool_->active)) {
        if (host().time() >= transfer->deadline) transfer->fail("timed out");
    }
}

void Http::settle() {
    const auto worthWaitingFor = [](HttpTransfer* transfer) {
        // Set once per transfer, so a silent peer holds up the frames for three seconds in total,
        // not three in each frame. After that the transfer stays active and can still finish in a
        // later poll().
        if (!transfer->patienceEnds) transfer->patienceEnds = RealClock::now() + kPatience;
        return RealClock::now() < *transfer->patienceEnds;
    };
    poll();
    // Counted, not searched, so that the patience for all of them runs side by side.
    while (pool_ && std::ranges::count_if(pool_->active, worthWaitingFor) > 0) {
        // Wakes as soon as a connection has something to do, and after 50 ms at the latest, so
        // that patience is checked again.
        curl_multi_poll(pool_->multi.get(), nullptr, 0, 50, nullptr);
        poll();
    }
}

void HttpCall::await_suspend(Sequence::Frame frame) const {
    // The condition holds a plain pointer, so the transfer must outlive the wait.
    until([transfer = transfer_.get()] { return transfer->done(); }).await_suspend(frame);
}

HttpResponse HttpCall::await_resume() {
    // Moves the response out, so the result can be taken once.
    return std::move(transfer_->response);
}

SharedImage ImageCall::await_resume() {
    const HttpResponse response = HttpCall::await_resume();
    // A failed request gives null, without the reason.
    return response.ok ? decodeImage(response.body) : nullptr;
}

HttpCall httpGet(const std::string& url, double timeoutSeconds) {
    return host().http().start({.url = url, .timeoutSeconds = timeoutSeconds});
}

HttpCall httpPostForm(const std::string& url, const FormFields& fields, double timeoutSeconds) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        // Encoding both parts keeps '&' and '=' free as separators: a field "a b" with the value
        // "1&2" becomes "a%20b=1%262".
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return host().http().start({.url = url,
                                .timeoutSeconds = timeoutSeconds,
                                .contentType = "application/x-www-form-urlencoded",
                                .body = std::move(body)});
}

HttpCall httpPostJson(const std::string& url, double timeoutSeconds) {
    return host().http().start({.url = url, .timeoutSeconds = timeoutSeconds, .contentType = "application/json"});
}

ImageCall httpGetImage(const std::string& url, double timeoutSeconds) {
    return {httpGet(url, timeoutSeconds)};
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Works byte by byte, so a character of two bytes gives two groups: é becomes "%C3%A9".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool mayRedirect(std::string_view from, std::string_view to) {
    // An https address may lead only to https, while an http one may lead to either. Relative
    // targets are refused, having no scheme.
    return isWebAddress(to) && (hasScheme(to, "https://") || !hasScheme(from, "https://"));
}

}  // namespace darov
