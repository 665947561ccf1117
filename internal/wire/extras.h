#pragma once
// What a record keeps of a document that it does not model, so that a
// document read and written back whole loses nothing: the keys without a
// field, in the order read, and which of its own keys were present. A record
// opts in with a wire::Extras member declared with the Extras option (see
// internal/wire/record.h).
//
// Writing such a record adds, to the usual rules, every key that was present
// when it was read (even when now empty), then the unknown keys in order.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tessocli::wire {

class Extras {
 public:
  Extras();
  ~Extras();
  Extras(const Extras& other);
  Extras(Extras&& other) noexcept;
  Extras& operator=(const Extras& other);
  Extras& operator=(Extras&& other) noexcept;

  // Keys not modelled by the record, in the order read.
  std::vector<std::string> UnknownKeys() const;
  // The unknown keys with their values, in the order read.
  const std::vector<std::pair<std::string, nlohmann::ordered_json>>& Unknowns() const;
  // The value of an unknown key; nullptr when there is none.
  const nlohmann::ordered_json* Unknown(const std::string& key) const;
  void SetUnknown(const std::string& key, const nlohmann::ordered_json& value);
  // Takes the value over: a large value read is held once.
  void SetUnknown(const std::string& key, nlohmann::ordered_json&& value);
  void EraseUnknown(const std::string& key);

  // Presence of the record's own keys (by JSON key) in the document read.
  bool WasRead(const std::string& key) const;
  void MarkRead(const std::string& key);

  // Keys of the record's own fields that were read as null: a field that can
  // hold no null (a text, a number) goes back as null while it stays empty.
  bool WasNull(const std::string& key) const;
  void MarkNull(const std::string& key);

  void Clear();
  bool operator==(const Extras& other) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessocli::wire
