#pragma once
// The standard logger: one line on standard error, local date and time first
// ("2006/01/02 15:04:05 message"). It writes the fatal start-up failures and
// the clients' debug line for an error answer that does not decode.

#include <ctime>
#include <string>
#include <string_view>

namespace tessocli::config {

std::string LogLine(std::time_t when, std::string_view message);

// Writes the line for now on standard error.
void Log(std::string_view message);

// Writes the line for now and ends the process with exit status 1.
[[noreturn]] void LogFatal(std::string_view message);

}  // namespace tessocli::config
