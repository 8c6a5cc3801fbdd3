/*
 * Runs a small HTTP server on the loopback address and hands each request to the part that answers
 * it: fixed texts, pictures, photos, verification or pages. The constructor sets up the routes,
 * binds the port and starts a listening thread; the destructor stops the server and joins that
 * thread. Handlers run on the pool's threads, and the owner of Site learns of their results
 * through the album's and the relay's own synchronised state.
 */
#include "standin/web/site.h"

#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "platform/draw/catalogue.h"
#include "platform/host/log.h"
#include "platform/io/files.h"
#include "standin/web/album.h"
#include "standin/web/pages.h"
#include "standin/web/relay.h"

namespace darov::standin {
namespace {

using In = const httplib::Request&;
using Out = httplib::Response&;

constexpr std::size_t kThreads = 3;
// Eight times 1024 times 1024 bytes, which is 8388608. The server turns down a larger body before
// any handler stores it.
constexpr std::size_t kLargestUpload = 8 * 1024 * 1024;
constexpr const char* kText = "text/plain; charset=utf-8";

// No content means 404, so a handler can pass on a failed lookup as it is.
void answer(Out response, const std::optional<std::string>& content, const char* type) {
    if (content) {
        response.set_content(*content, type);
    } else {
        response.status = 404;
    }
}

/// Reads the catalogue when the first picture is asked for, which in most tests is never.
class Gallery {
public:
    explicit Gallery(std::string directory) : directory_(std::move(directory)) {}

    // The lock covers the loading too, so two first requests at once read the catalogue one time.
    // A known picture is served from the last of its files.
    std::optional<std::string> png(const std::string& name) {
        const std::scoped_lock lock(mutex_);
        if (!catalogue_) catalogue_.emplace(directory_);
        if (!catalogue_->hasPicture(name)) return std::nullopt;
        return readFile(catalogue_->picture(name)->files.back());
    }

private:
    std::string directory_;
    std::mutex mutex_;
    std::optional<Catalogue> catalogue_;
};

}  // namespace

// What the handlers and the listening thread work on. They hold its address, so it must stay in
// place until the listener has been joined.
struct Site::Parts {
    Parts(const std::string& assetDirectory, const std::string& photoDirectory)
        : gallery(assetDirectory), album(photoDirectory) {}

    // The handler keeps the bare pointer, so the text must outlive the server, as a literal does.
    void serveText(const char* path, const char* text) {
        const auto handler = [text](In, Out out) { out.set_content(text, kText); };
        http.Get(path, handler).Post(path, handler);
    }

    void route() {
        serveText("/notice", R"({"value":false,"time_text":""})");
        serveText("/zarvekdarov/Banner_Count_Config.jsp", "num1: t\nnum2: t\nnum3: t\nnum4: -\nnum5: -\n");
        serveText("/zarvekdarov/Notice_Count_Config.jsp", "num1: 1\n");
        // The digit in the address picks the picture: images/2.png serves standin_banner_2.
        http.Get(R"(/zarvekdarov/images/(\d)\.png)", [this](In in, Out out) {
            answer(out, gallery.png("standin_banner_" + in.matches.str(1)), "image/png");
        });
        // The client goes by a picture's content, not by its address.
        http.Get(R"(/zarvekdarov/images/n(\d)\.jpg)", [this](In in, Out out) {
            answer(out, gallery.png("standin_notice_" + in.matches.str(1)), "image/png");
        });

        // The body is the PNG itself and the id is a parameter. A missing id reads as empty, which
        // the album refuses, so the answer is 400.
        http.Post("/photos/file-upload",
                  [this](In in, Out out) { out.status = album.store(in.get_param_value("id"), in.body) ? 200 : 400; });
        http.Get(R"(/photos/(.{1,120})\.png)",
                 [this](In in, Out out) { answer(out, album.find(in.matches.str(1)), "image/png"); });

        http.Post("/zarvekVerify/darov2_hs_cnfrm_embed2.jsp", [this](In in, Out out) {
            out.set_content(relay.sendCode(in.get_param_value("name"), in.get_param_value("birthday"),
                                           in.get_param_value("mbphn_no")),
                            kText);
        });
        http.Post("/zarvekVerify/darov2_hs_cnfrm_embed3.jsp", [this](In in, Out out) {
            out.set_content(relay.confirm(in.get_param_value("svc_tx_seqno"), in.get_param_value("mbphn_no"),
                                          in.get_param_value("sms_cert_no")),
                            kText);
        });

        // This pattern fits nearly every short path, and handlers are tried in the order they were
        // added, so it must stay last or it would hide the GET routes below it.
        http.Get(".{1,60}", [](In in, Out out) {
            answer(out, pageAt(in.path, in.get_param_value("nickname")), "text/html; charset=utf-8");
        });
    }

    Gallery gallery;
    Album album;
    Relay relay;
    httplib::Server http;
    int port = 0;
    std::atomic<bool> stopped = false;
    std::thread listener;
};

Site::Site(int port, const std::string& assetDirectory, const std::string& photoDirectory)
    : parts_(std::make_unique<Parts>(assetDirectory, photoDirectory)) {
    httplib::Server& http = parts_->http;
    // The server takes ownership of the pool that this returns.
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // A connection kept open would hold a thread, and hold up the stop.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_read_timeout(2).set_write_timeout(2);
    http.set_tcp_nodelay(true).set_payload_max_length(kLargestUpload);
    // The library's default lets two programs share a port.
    http.set_socket_options([reuse = port == 0 ? 0 : 1](socket_t socket) {
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    });
    parts_->route();

    // Binding happens here and not on the listener, so that a failure can be thrown to the caller
    // and port() is right as soon as the constructor returns. Both ways of binding give -1 on
    // failure, and no thread has been started by then.
    parts_->port = port == 0 ? http.bind_to_any_port("127.0.0.1") : http.bind_to_port("127.0.0.1", port) ? port : -1;
    if (parts_->port < 0) throw std::runtime_error(fmt::format("cannot serve pages on port {}", port));
    parts_->listener = std::thread([parts = parts_.get()] {
        parts->http.listen_after_bind();
        // Set when listening ends for whatever reason. Without it, the destructor would wait
        // forever for a server that had failed to run.
        parts->stopped = true;
    });
}

Site::~Site() {
    // A stop that comes before the listening has begun is lost.
    while (!parts_->http.is_running() && !parts_->stopped) std::this_thread::yield();
    parts_->http.stop();
    // The join must come before parts_ is destroyed, because the listener still uses the server in
    // it.
    parts_->listener.join();
}

int Site::port() const {
    return parts_->port;
}

void Site::setLocalTime(DateTime time) {
    parts_->relay.setLocalTime(time);
}

bool Site::takeVerification() {
    return parts_->relay.takeVerification();
}

std::optional<std::string> Site::takeUpload() {
    return parts_->album.takeUpload();
}

void Site::carryPhoto(const std::string& from, const std::string& to) {
    // Reads and writes files under the album's lock, so photo requests wait meanwhile.
    parts_->album.carryOver(from, to);
}

}  // namespace darov::standin
