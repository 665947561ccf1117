/*
 * Holds a record's unmodelled keys and its read and null marks behind a pointer that stays null
 * until a setter or marker first needs it, so a record with nothing extra carries only an empty
 * pointer. Every reader treats a null pointer as empty. Copies deep-copy the State, moves hand it
 * over, and Clear drops it whole.
 */
#include "internal/wire/extras.h"

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

namespace tessocli::wire {

struct Extras::State {
  // Key and value pairs in the order first set. Lookup is a linear scan, and each key appears once
  // because SetUnknown replaces an existing entry in place.
  std::vector<std::pair<std::string, nlohmann::ordered_json>> unknown;
  // Sorted, each key once: a flat list costs a fraction of a tree's nodes in
  // documents of many small records.
  std::vector<std::string> read;
  std::set<std::string, std::less<>> nulls;
  // The defaulted comparison checks all three members, so the order of unknown keys counts.
  bool operator==(const State&) const = default;
};

Extras::Extras() = default;
Extras::~Extras() = default;
// Each copy owns a separate State, so changing one leaves the other as it was.
Extras::Extras(const Extras& other)
    : state_(other.state_ ? std::make_unique<State>(*other.state_) : nullptr) {}
Extras::Extras(Extras&& other) noexcept = default;
Extras& Extras::operator=(const Extras& other) {
  if (this != &other) state_ = other.state_ ? std::make_unique<State>(*other.state_) : nullptr;
  return *this;
}
Extras& Extras::operator=(Extras&& other) noexcept = default;

std::vector<std::string> Extras::UnknownKeys() const {
  std::vector<std::string> keys;
  if (!state_) return keys;
  for (const auto& [key, value] : state_->unknown) keys.push_back(key);
  return keys;
}

const std::vector<std::pair<std::string, nlohmann::ordered_json>>& Extras::Unknowns() const {
  // A function-local static gives a lasting reference to return when there is no State.
  static const std::vector<std::pair<std::string, nlohmann::ordered_json>> kNone;
  return state_ ? state_->unknown : kNone;
}

const nlohmann::ordered_json* Extras::Unknown(const std::string& key) const {
  if (!state_) return nullptr;
  for (const auto& [k, value] : state_->unknown) {
    if (k == key) return &value;
  }
  return nullptr;
}

void Extras::SetUnknown(const std::string& key, const nlohmann::ordered_json& value) {
  SetUnknown(key, nlohmann::ordered_json(value));
}

// A key already present keeps its place in the order, and a new key goes last. For example, keys
// a, b followed by SetUnknown("a") still give a, b.
void Extras::SetUnknown(const std::string& key, nlohmann::ordered_json&& value) {
  if (!state_) state_ = std::make_unique<State>();
  for (auto& [k, v] : state_->unknown) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  state_->unknown.emplace_back(key, std::move(value));
}

void Extras::EraseUnknown(const std::string& key) {
  if (!state_) return;
  std::erase_if(state_->unknown, [&](const auto& entry) { return entry.first == key; });
}

bool Extras::WasRead(const std::string& key) const {
  return state_ && std::ranges::binary_search(state_->read, key);
}

void Extras::MarkRead(const std::string& key) {
  if (!state_) state_ = std::make_unique<State>();
  // Inserting at the lower bound keeps read sorted and free of duplicates, which the binary search
  // in WasRead needs.
  auto at = std::ranges::lower_bound(state_->read, key);
  if (at == state_->read.end() || *at != key) state_->read.insert(at, key);
}

bool Extras::WasNull(const std::string& key) const {
  return state_ && state_->nulls.contains(key);
}

void Extras::MarkNull(const std::string& key) {
  if (!state_) state_ = std::make_unique<State>();
  state_->nulls.insert(key);
}

void Extras::Clear() { state_.reset(); }

bool Extras::operator==(const Extras& other) const {
  // A State can exist yet hold nothing, for example after EraseUnknown removes the last key, and
  // it then equals a missing one.
  if (!state_ || !other.state_) {
    auto empty = [](const Extras& e) {
      return !e.state_ || (e.state_->unknown.empty() && e.state_->read.empty() && e.state_->nulls.empty());
    };
    return empty(*this) && empty(other);
  }
  return *state_ == *other.state_;
}

}  // namespace tessocli::wire
