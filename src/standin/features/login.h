#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Sign-up, login and log-out, and what the first login of a day brings.
class Login : public Feature {
public:
    explicit Login(Server& server);

private:
    void logIn(const Request& request);
    void signUp(const Request& request);
    void admit();
    /// Returns the attendance day.
    int greetForToday();
};

}  // namespace darov::standin
