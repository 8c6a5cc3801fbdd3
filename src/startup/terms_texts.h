#pragma once

#include <string>

// Samples: the operator replaces both with texts of its own before the service opens.
namespace darov {

std::string termsOfService();
std::string privacyPolicy();

}  // namespace darov
