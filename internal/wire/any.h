#pragma once
// An untyped JSON value ("any JSON value" in a record): holds what was read,
// objects with their keys in the order read, arrays, texts, booleans and
// numbers; integers stay exact (also beyond 2^53). An absent value is null.
// A document written back to the server keeps that order; printed output and
// templates show object keys sorted. Two values are equal when they hold the
// same JSON, whatever the order of their keys.
//
// An array or object read by the decoder is held as its compact text (see
// compact_text.h), a few bytes per element where a tree takes dozens: the
// writer writes it from the text, and the tree is built on first use.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tessocli::wire {

class Any {
 public:
  Any();
  ~Any();
  Any(const Any& other);
  Any(Any&& other) noexcept;
  Any& operator=(const Any& other);
  Any& operator=(Any&& other) noexcept;

  // A JSON null makes an absent value.
  static Any FromJSON(const nlohmann::ordered_json& value);
  static Any Parse(std::string_view json_text);  // absent when the text is not JSON
  // Internal, for the decoder: an array or object as the compact text it
  // captured, within the depth bound of untyped values (see untyped.h).
  static Any FromText(std::string compact);

  bool Present() const { return value_ != nullptr || !text_.empty(); }
  // The value; nullptr when absent. A value held as text becomes a tree
  // here, once, and the text is dropped (so even a const value is not to be
  // read by two threads at once).
  const nlohmann::ordered_json* Get() const;
  // The compact text of a value held as text; nullptr otherwise.
  const std::string* Text() const { return text_.empty() ? nullptr : &text_; }
  // Makes the value present (null until assigned) and returns it, to be
  // changed in place.
  nlohmann::ordered_json& Emplace();
  // Replaces the value whole; a text held before goes unread.
  void Set(nlohmann::ordered_json value);
  void Reset();

  bool operator==(const Any& other) const;

 private:
  // At most one of the two holds the value.
  mutable std::unique_ptr<nlohmann::ordered_json> value_;
  mutable std::string text_;
};

}  // namespace tessocli::wire
