/*
 * Plays both steps of a verification by code: sendCode opens a transaction, and confirm closes it
 * on the right code or on too many wrong ones. Success sets a flag that takeVerification reads and
 * clears.
 */
#include "standin/web/relay.h"

#include <chrono>

#include "platform/host/log.h"
#include "standin/stand_in.h"

namespace darov::standin {
namespace {

constexpr int kMostWrongCodes = 5;

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

int yearAt(std::int64_t milliseconds) {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(milliseconds));
    return static_cast<int>(std::chrono::year_month_day(std::chrono::sys_days(days)).year());
}

}  // namespace

std::string Relay::sendCode(const std::string& name, const std::string& birthday, const std::string& phone) {
    // Bad input is turned away before the lock, so a transaction already open stays valid.
    if (name.empty() || birthday.size() != 8 || !isDigits(birthday) || !isDigits(phone)) return "B100";

    const std::scoped_lock lock(mutex_);
    // The client finds the twenty digits by the year they begin with.
    transaction_ = fmt::format("{}{:016}", yearAt(localMilliseconds_), ++transactions_);
    phone_ = phone;
    wrongCodes_ = 0;
    logInfo("stand-in: no text message is sent; the code is always {}", kVerificationCode);
    return "B000 " + transaction_;
}

std::string Relay::confirm(const std::string& transaction, const std::string& phone, const std::string& code) {
    const std::scoped_lock lock(mutex_);
    // Without the test for empty, an empty transaction number would match when no code is awaited.
    if (transaction_.empty() || transaction != transaction_ || phone != phone_) return "B120";
    if (!isDigits(code)) return "SMS인증번호에 유효하지 않은 문자열이 있습니다.";

    const bool right = code == kVerificationCode;
    // Wrong codes one to four return B131 and leave the transaction open. The fifth falls through,
    // closes it and returns B130.
    if (!right && ++wrongCodes_ < kMostWrongCodes) return "B131";
    transaction_.clear();
    phone_.clear();
    if (!right) return "B130";
    verified_ = true;
    return "B000";
}

}  // namespace darov::standin
