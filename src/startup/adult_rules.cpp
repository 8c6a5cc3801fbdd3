/*
 * Checks the adult form and reads what the relay sends back, keeping no state of its own.
 * findFormFault tests name, birthday, phone, carrier and consents in that order and returns the
 * first fault as a title and text for the message pop-up; nullopt lets the request go on. The year
 * is passed in by the caller, so one value serves a whole check. The remaining functions guard the
 * steps after the form: where it may be sent, what number the answer carries and which codes are
 * worth sending.
 */
#include "startup/adult_rules.h"

#include <algorithm>

#include "platform/host/text.h"

namespace darov {
namespace {

constexpr int kAdultAge = 19;
constexpr std::size_t kShortestPhoneNumber = 10;
constexpr std::size_t kTransactionLength = 20;

// In the order of AdultForm::consents, because findFormFault uses one index for both.
constexpr std::array<const char*, 4> kMissingConsent{
    "고유식별 정보 처리 약관에 동의하셔야 합니다.",
    "통신사 이용약관에 동의하셔야 합니다.",
    "개인정보 수집/이용/취급위탁 동의 약관에\n동의하셔야 합니다.",
    "본인확인서비스 이용약관에 동의하셔야 합니다.",
};

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool isSyllable(char32_t c) {
    return c >= U'가' && c <= U'힣';
}

// The added range holds single letters such as ㄱ, which are not yet joined into a syllable.
bool isSyllableOrJamo(char32_t c) {
    return isSyllable(c) || (c >= U'\u3131' && c <= U'\u318e');
}

// True for an empty text, so the name and birthday checks test for emptiness first.
bool consistsOf(std::string_view text, bool (*allowed)(char32_t)) {
    return std::ranges::all_of(decodeUtf8(text), allowed);
}

std::optional<TitledText> findNameFault(std::string_view name) {
    if (name.empty()) return TitledText{"이름 없음", "이름을 입력해야 합니다."};
    // Two passes give two messages: "김a" or a space stops here, while "김ㅁ" passes and is caught by
    // the stricter test below.
    if (!consistsOf(name, isSyllableOrJamo)) return TitledText{"이름 오류", "이름은 띄어쓰기 없이 한글만 가능합니다."};
    if (!consistsOf(name, isSyllable)) return TitledText{"이름 오류", "이름에 유효하지 않은 문자열이 있습니다."};
    return std::nullopt;
}

// Only a coarse check: the verification service knows the calendar, and the player's true date.
std::optional<TitledText> findBirthdayFault(std::string_view date, int currentYear) {
    if (date.empty()) return TitledText{"생년월일 없음", "생년월일을 입력해야 합니다."};
    if (characterCount(date) != 8) return TitledText{"생년월일 오류", "생년월일을 8자리로 입력해 주세요."};
    if (!consistsOf(date, isDigit)) return TitledText{"생년월일 오류", "생년월일을 숫자로 입력해 주세요."};

    // Exactly eight ASCII digits are left by now, which fit an int. 19900131 splits into year
    // 1990, month 1 and day 31.
    const int digits = parseInteger<int>(date).value();
    const int year = digits / 10'000;
    if (year < 1900 || digits / 100 % 100 > 12 || digits % 100 > 31) {
        return TitledText{"생년월일 오류", "생년월일을 확인해 주세요."};
    }
    // Only the years are compared: in 2025 a birth year of 2006 gives 19 and passes whatever the
    // month, and 2007 gives 18 and is refused.
    if (currentYear - year < kAdultAge) {
        return TitledText{"미성년자",
                          "정보통신망 이용촉진 및 정보보호 등에 관한 법률\n및 청소년보호법의 규정에 의하여\n"
                          "19세 미만의 청소년이 이용할 수 없습니다."};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TitledText> findFormFault(const AdultForm& form, int currentYear) {
    if (auto fault = findNameFault(form.name)) return fault;
    if (auto fault = findBirthdayFault(form.birthday, currentYear)) return fault;
    if (form.phone.empty()) return TitledText{"휴대폰번호 없음", "휴대폰번호를 입력해야 합니다."};
    if (characterCount(form.phone) < kShortestPhoneNumber) {
        return TitledText{"휴대폰번호 오류", "휴대폰번호를 정확히 입력해 주세요."};
    }
    if (form.telecom_value == 0) return TitledText{"통신사 미선택", "통신사를 선택해야 합니다."};
    for (std::size_t index = 0; index < form.consents.size(); ++index) {
        if (!form.consents[index]) return TitledText{"동의 필요", kMissingConsent[index]};
    }
    return std::nullopt;
}

std::optional<std::string> transactionNumber(std::string_view answer, int currentYear) {
    const std::size_t start = answer.find(std::to_string(currentYear));
    if (answer.find("B000") == answer.npos || start == answer.npos) return std::nullopt;

    // The number starts at the first place where the year appears; an answer that ends before 20
    // characters from there counts as having none.
    std::string number = firstCharacters(answer.substr(start), kTransactionLength);
    if (characterCount(number) < kTransactionLength) return std::nullopt;
    // Works byte by byte. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so none
    // is taken for a digit.
    std::erase_if(number, [](unsigned char c) { return !isDigit(c); });
    return number;
}

bool CheckingSpecialText(std::string_view code) {
    // An empty code gives false, so SendSms tests for that itself.
    return code.find_first_of(R"(~!@#$%^&*()=+|\/:;?"<>')") != code.npos;
}

bool isSafeRelay(std::string_view base) {
    if (base.starts_with("https://")) return true;
    for (const std::string_view loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!base.starts_with(loopback)) continue;
        // Anything but a port here could name another host: "http://127.0.0.1:1@example.com".
        const std::string_view port = base.substr(loopback.size(), base.find('/', loopback.size()) - loopback.size());
        return port.empty() || (port.starts_with(':') && consistsOf(port.substr(1), isDigit));
    }
    return false;
}

}  // namespace darov
