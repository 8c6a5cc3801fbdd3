#pragma once

#include <iosfwd>

namespace darov {

class Driver;

/// Carries out one command a line and answers each with one line of JSON. Returns whether all of them succeeded.
bool runCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace darov
