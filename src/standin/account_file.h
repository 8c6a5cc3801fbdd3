#pragma once

#include <string>

#include "standin/account.h"

namespace darov::standin {

/// A new account if there is no file, or if it is damaged; a damaged one is set aside.
Account loadAccount(const std::string& path);
void saveAccount(const std::string& path, const Account& account);

}  // namespace darov::standin
