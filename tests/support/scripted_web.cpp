/*
 * Runs an HTTP server beside the test and shares a table of pages and a list of requests with it.
 * Both are used only under the mutex, because requests are handled on the server's threads while
 * the test sets pages or reads the list. Setting a path again replaces its page.
 */
#include "support/scripted_web.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace darov {

struct ScriptedWeb::Server {
    struct Page {
        int status = 404;
        std::string body;
        std::string location;
        bool silent = false;
    };

    void set(const std::string& path, Page page) {
        const std::lock_guard lock(mutex);
        pages[path] = std::move(page);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any wait, so a request for a silent page is listed too. The lookup below
        // goes by the decoded path without its query, and an unknown path gets a default Page,
        // whose status is 404.
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        const Page& page = pages[request.path];
        // Waiting releases the mutex, so other requests and the test can go on meanwhile.
        if (page.silent) stopped.wait(lock, [this] { return stopping; });
        response.status = page.status;
        response.set_content(page.body, "application/octet-stream");
        if (!page.location.empty()) response.set_header("Location", page.location);
    }

    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<Request> requests;
    std::condition_variable stopped;
    bool stopping = false;

    httplib::Server http;
    int port = 0;
    std::thread thread;
};

ScriptedWeb::ScriptedWeb() : server_(std::make_unique<Server>()) {
    const auto serve = [this](const auto& request, auto& response) { server_->serve(request, response); };
    server_->http.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true);
    // Binding before the thread starts lets url() name the port as soon as the constructor
    // returns.
    server_->port = server_->http.bind_to_any_port("127.0.0.1");
    if (server_->port < 0) throw std::runtime_error("no free port for the scripted pages");
    server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
    // The server ignores a stop that comes before it runs.
    while (!server_->http.is_running()) std::this_thread::yield();
}

// Silent handlers must be woken, or the join would wait for them for ever. The flag is set under
// the mutex so that a handler about to wait cannot miss it.
ScriptedWeb::~ScriptedWeb() {
    {
        const std::lock_guard lock(server_->mutex);
        server_->stopping = true;
    }
    server_->stopped.notify_all();
    server_->http.stop();
    server_->thread.join();
}

std::string ScriptedWeb::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", server_->port, path);
}

void ScriptedWeb::page(const std::string& path, std::string body, int status) {
    server_->set(path, {.status = status, .body = std::move(body)});
}

void ScriptedWeb::redirect(const std::string& path, std::string location, int status) {
    server_->set(path, {.status = status, .location = std::move(location)});
}

void ScriptedWeb::silence(const std::string& path) {
    server_->set(path, {.silent = true});
}

std::vector<ScriptedWeb::Request> ScriptedWeb::requests() const {
    const std::lock_guard lock(server_->mutex);
    return server_->requests;
}

}  // namespace darov
