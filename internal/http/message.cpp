#include "internal/http/message.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "internal/address/address.h"
#include "internal/errors/gofmt.h"

namespace tessocli::http {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

std::string Headers::Get(std::string_view name) const {
  for (const auto& [key, value] : fields_) {
    if (SameName(key, name)) return value;
  }
  return {};
}

std::vector<std::string> Headers::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : fields_) {
    if (SameName(key, name)) values.push_back(value);
  }
  return values;
}

bool Headers::Has(std::string_view name) const {
  return std::any_of(fields_.begin(), fields_.end(),
                     [&](const auto& field) { return SameName(field.first, name); });
}

void Headers::Set(std::string_view name, std::string value) {
  Del(name);
  Add(name, std::move(value));
}

void Headers::Add(std::string_view name, std::string value) {
  fields_.emplace_back(std::string(name), std::move(value));
}

void Headers::Del(std::string_view name) {
  std::erase_if(fields_, [&](const auto& field) { return SameName(field.first, name); });
}

Result<std::size_t> StringBody::Read(std::span<char> buffer) {
  std::size_t n = std::min(buffer.size(), data_.size() - offset_);
  std::memcpy(buffer.data(), data_.data() + offset_, n);
  offset_ += n;
  return n;
}

Result<std::string> ReadAll(Body& body, std::size_t limit) {
  std::string all;
  char buffer[16384];
  for (;;) {
    auto n = body.Read(buffer);
    if (!n) return Fail(n.error());
    if (*n == 0) return all;
    if (*n > limit - all.size()) return Fail(Errorf("http: the answer is longer than {} bytes", limit));
    all.append(buffer, *n);
  }
}

namespace {

void Drain(Body& body, std::size_t limit) {
  char buffer[2048];
  std::size_t left = limit;
  while (left > 0) {
    auto n = body.Read(std::span<char>(buffer, std::min(left, sizeof buffer)));
    if (!n || *n == 0) break;
    left -= *n;
  }
}

}  // namespace

void DrainAndClose(Response& response, std::size_t limit) {
  if (!response.body) return;
  if (response.content_length < 0 || static_cast<std::size_t>(response.content_length) <= limit) {
    // Draining only spares a connection, and runs in destructors, where an
    // exception (memory running out while the rest arrives) would end the
    // process: it just stops, and the connection is closed with the body.
    try {
      Drain(*response.body, limit);
    } catch (...) {
    }
  }
  response.body->Close();
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string TitleMethod(std::string_view method) {
  std::string title(method);
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

std::string ShownURL(const Request& request) {
  return errors::RedactedAddress(address::AsWritten(request.url, request.written_address));
}

Error RequestError(const Request& request, std::string_view what) {
  return Errorf("{} {}: {}", TitleMethod(request.method), errors::Quote(ShownURL(request)), what);
}

}  // namespace tessocli::http
