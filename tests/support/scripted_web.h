#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace darov {

/// An HTTP server on a loopback port with hand-written pages. Any other path is a 404.
class ScriptedWeb {
public:
    struct Request {
        std::string method;
        /// The path and query as they were sent, still percent-encoded.
        std::string target;
        std::string contentType;
        std::string body;

        bool operator==(const Request&) const = default;
    };

    ScriptedWeb();
    ~ScriptedWeb();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(std::string_view path = {}) const;

    /// Serves GET and POST alike. `path` is not percent-encoded and has no query.
    void page(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location, int status = 302);
    /// Takes requests and never answers. Each costs the test a few seconds of real time.
    void silence(const std::string& path);

    std::vector<Request> requests() const;

private:
    struct Server;

    std::unique_ptr<Server> server_;
};

}  // namespace darov
