/*
 * Formats a message as one line prefixed with the local date and time, writes it to standard
 * error, and for fatal messages then ends the process with status 1.
 */
#include "internal/config/logger.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace tessocli::config {

std::string LogLine(std::time_t when, std::string_view message) {
  std::tm local{};
  localtime_r(&when, &local);
  // tm_year counts years since 1900 and tm_mon months from 0, hence the offsets.
  std::string line = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02} {}", local.tm_year + 1900,
                                 local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec, message);
  // A message that already ends in a newline keeps just that one, so the line is never doubled.
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  return line;
}

void Log(std::string_view message) {
  std::string line = LogLine(std::time(nullptr), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void LogFatal(std::string_view message) {
  Log(message);
  std::exit(1);
}

}  // namespace tessocli::config
