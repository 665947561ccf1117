#pragma once
// An untyped JSON value ("any JSON value" in a record): holds what was read,
// objects with their keys in the order read, arrays, texts, booleans and
// numbers; integers stay exact (also beyond 2^53). An absent value is null.
// A document written back to the server keeps that order; printed output and
// templates show object keys sorted. Two values are equal when they hold the
// same JSON, whatever the order of their keys.

#include <memory>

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

  bool Present() const { return value_ != nullptr; }
  // The value; nullptr when absent.
  const nlohmann::ordered_json* Get() const { return value_.get(); }
  // Makes the value present (null until assigned) and returns it.
  nlohmann::ordered_json& Emplace();
  void Reset();

  bool operator==(const Any& other) const;

 private:
  std::unique_ptr<nlohmann::ordered_json> value_;
};

}  // namespace tessocli::wire
