#pragma once
// The template engine's read-only view of a wire value: records by their
// field names (promoted fields of embedded records included, and the embedded
// record under its own name), lists, maps with sorted keys, untyped values and
// scalars. Present optional values read as the value they hold; absent ones
// as nil. The view refers to the value: the value must outlive it.

#include "internal/texttemplate/value.h"
#include "internal/wire/type.h"

namespace tessocli::wire {

texttemplate::ValuePtr TemplateValue(Ref value);

template <class T>
texttemplate::ValuePtr TemplateValueOf(const T& value) {
  return TemplateValue(RefOf(value));
}

}  // namespace tessocli::wire
