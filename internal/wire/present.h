#pragma once
// The present elements of a list whose elements may be absent (a null element
// of an answer or of a document). Code that looks for, changes or describes
// elements walks these, so that an absent element is never matched, changed
// or turned into a record, and stays where it is.

#include <optional>
#include <ranges>

#include "internal/wire/containers.h"

namespace tessocli::wire {

// The values of the present elements, in list order:
//   for (corvmgr::Process& p : wire::PresentElements(config.Processes)) ...
template <class L>
auto PresentElements(L& list) {
  return list.Items() | std::views::filter([](const auto& element) { return element.has_value(); }) |
         std::views::transform([](auto& element) -> decltype(auto) { return *element; });
}

}  // namespace tessocli::wire
