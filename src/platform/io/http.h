#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/image.h"
#include "platform/host/sequence.h"

namespace darov {

struct HttpResponse {
    /// The whole body arrived in time, with a 2xx status.
    bool ok = false;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// For the log. It never quotes the request.
    std::string error;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpTransfer;

/// A request under way, to be awaited by a sequence. Destroying it, as stopping that sequence does, cancels it.
///
///     const HttpResponse page = co_await httpGet(url, 5);
class [[nodiscard]] HttpCall {
public:
    explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame frame) const;
    HttpResponse await_resume();

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

struct [[nodiscard]] ImageCall : HttpCall {
    SharedImage await_resume();
};

// Time-outs count on the host's clock.
HttpCall httpGet(const std::string& url, double timeoutSeconds);
HttpCall httpPostForm(const std::string& url, const FormFields& fields, double timeoutSeconds);
/// A POST with a JSON content type and no body.
HttpCall httpPostJson(const std::string& url, double timeoutSeconds);
/// Yields null when the request fails or the body is not a usable picture.
ImageCall httpGetImage(const std::string& url, double timeoutSeconds);

/// Escapes every byte but letters, digits and "-._~", for one path segment or one query value.
std::string percentEncode(std::string_view text);

/// Only http and https are spoken, and a redirect never leads from https back to http.
bool mayRedirect(std::string_view from, std::string_view to);

/// Moves the requests along between frames, without blocking. Game code uses the functions above.
class Http {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 << 20;

    struct Request {
        std::string url;
        double timeoutSeconds = 0;
        /// A request with a content type is a POST.
        std::string contentType;
        std::string body;
    };

    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    ~Http();

    HttpCall start(Request request);
    void poll();
    /// For a scripted clock: polls until every request is answered. A silent peer is waited for once, not every frame.
    void settle();

private:
    std::shared_ptr<struct HttpPool> pool_;
};

}  // namespace darov
