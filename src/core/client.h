#pragma once

#include <memory>

namespace darov {

struct Deployment;

/// Owns everything that lives for the whole run; the Instance() accessors read from it. It is made after the Host and
/// destroyed before it, and one exists at a time.
class Client {
public:
    explicit Client(const Deployment& deployment);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

private:
    std::unique_ptr<struct RunState> state_;
};

}  // namespace darov
