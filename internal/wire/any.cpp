#include "internal/wire/any.h"

#include <nlohmann/json.hpp>

#include "internal/wire/untyped.h"

namespace tessocli::wire {

nlohmann::ordered_json WholeNumber(std::string_view digits) {
  return nlohmann::ordered_json::binary({digits.begin(), digits.end()}, kWholeNumberSubtype);
}

std::optional<std::string_view> WholeNumberDigits(const nlohmann::ordered_json& value) {
  if (!value.is_binary()) return std::nullopt;
  const auto& bytes = value.get_binary();
  if (!bytes.has_subtype() || bytes.subtype() != kWholeNumberSubtype) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Any::Any() = default;
Any::~Any() = default;
Any::Any(const Any& other)
    : value_(other.value_ ? std::make_unique<nlohmann::ordered_json>(*other.value_) : nullptr),
      text_(other.text_) {}
Any::Any(Any&& other) noexcept = default;
Any& Any::operator=(const Any& other) {
  if (this != &other) {
    value_ = other.value_ ? std::make_unique<nlohmann::ordered_json>(*other.value_) : nullptr;
    text_ = other.text_;
  }
  return *this;
}
Any& Any::operator=(Any&& other) noexcept = default;

Any Any::FromJSON(const nlohmann::ordered_json& value) {
  Any any;
  if (!value.is_null()) any.value_ = std::make_unique<nlohmann::ordered_json>(value);
  return any;
}

Any Any::Parse(std::string_view json_text) {
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(json_text, nullptr, false);
  if (value.is_discarded()) return Any();
  return FromJSON(value);
}

Any Any::FromText(std::string compact) {
  Any any;
  any.text_ = std::move(compact);
  return any;
}

const nlohmann::ordered_json* Any::Get() const {
  if (!text_.empty()) {
    value_ = std::make_unique<nlohmann::ordered_json>(UntypedFromText(text_));
    std::string().swap(text_);  // held once: the text's memory goes
  }
  return value_.get();
}

nlohmann::ordered_json& Any::Emplace() {
  Get();
  if (!value_) value_ = std::make_unique<nlohmann::ordered_json>();
  return *value_;
}

void Any::Set(nlohmann::ordered_json value) {
  std::string().swap(text_);
  value_ = std::make_unique<nlohmann::ordered_json>(std::move(value));
}

void Any::Reset() {
  value_.reset();
  std::string().swap(text_);
}

bool Any::operator==(const Any& other) const {
  if (!Present() || !other.Present()) return !Present() && !other.Present();
  if (Text() != nullptr && other.Text() != nullptr && text_ == other.text_) return true;
  if (*Get() == *other.Get()) return true;
  // Objects compare as sets of keys: the order read is no part of the value.
  return nlohmann::json(*value_) == nlohmann::json(*other.value_);
}

}  // namespace tessocli::wire
