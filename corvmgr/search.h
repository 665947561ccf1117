#pragma once
// First-match lookups over the lists of the automation configuration
// document. Each returns (position, found): the position of the first element
// for which the predicate is true and true, or the list's length and false.
// The predicate is not called after the first match, nor for an absent (null)
// element, which never matches.

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "corvmgr/automation_records.h"

namespace tessocli::corvmgr::search {

using Found = std::pair<std::size_t, bool>;

// The element as the predicate sees it; nullptr for an absent one.
template <class T>
const T* Present(const T& element) {
  return &element;
}
template <class T>
const T* Present(const std::optional<T>& element) {
  return element ? &*element : nullptr;
}

template <class E, class T>
Found First(const wire::List<E>& list, const std::function<bool(const T&)>& predicate) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const T* element = Present(list[i]);
    if (element != nullptr && predicate(*element)) return {i, true};
  }
  return {list.size(), false};
}

// One named lookup per list of the document.
#define TESSOCLI_AUTOMATION_SEARCH(Name, ListElement, Element)                                        \
  inline Found Name(const wire::List<ListElement>& list, const std::function<bool(const Element&)>& f) { \
    return First(list, f);                                                                            \
  }
TESSOCLI_AUTOMATION_SEARCH(Processes, std::optional<Process>, Process)
TESSOCLI_AUTOMATION_SEARCH(Members, Member, Member)
TESSOCLI_AUTOMATION_SEARCH(ReplicaSets, std::optional<ReplicaSet>, ReplicaSet)
TESSOCLI_AUTOMATION_SEARCH(ShardingConfig, std::optional<corvmgr::ShardingConfig>, corvmgr::ShardingConfig)
TESSOCLI_AUTOMATION_SEARCH(TesseraUsers, std::optional<TesseraUser>, TesseraUser)
TESSOCLI_AUTOMATION_SEARCH(TesseraIndexes, std::optional<IndexConfig>, IndexConfig)
#undef TESSOCLI_AUTOMATION_SEARCH

}  // namespace tessocli::corvmgr::search
