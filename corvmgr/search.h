#pragma once
// First-match lookups over the lists of the automation configuration
// document. Each returns (position, found): the position of the first element
// for which the predicate is true and true, or the list's length and false.
// The predicate is not called after the first match.

#include <cstddef>
#include <functional>
#include <utility>

#include "corvmgr/automation_records.h"

namespace tessocli::corvmgr::search {

using Found = std::pair<std::size_t, bool>;

template <class T>
Found First(const wire::List<T>& list, const std::function<bool(const T&)>& predicate) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (predicate(list[i])) return {i, true};
  }
  return {list.size(), false};
}

// One named lookup per list of the document.
#define TESSOCLI_AUTOMATION_SEARCH(Name, Element)                                                 \
  inline Found Name(const wire::List<Element>& list, const std::function<bool(const Element&)>& f) { \
    return First(list, f);                                                                      \
  }
TESSOCLI_AUTOMATION_SEARCH(Processes, Process)
TESSOCLI_AUTOMATION_SEARCH(Members, Member)
TESSOCLI_AUTOMATION_SEARCH(ReplicaSets, ReplicaSet)
TESSOCLI_AUTOMATION_SEARCH(ShardingConfig, corvmgr::ShardingConfig)
TESSOCLI_AUTOMATION_SEARCH(TesseraUsers, TesseraUser)
TESSOCLI_AUTOMATION_SEARCH(TesseraIndexes, IndexConfig)
#undef TESSOCLI_AUTOMATION_SEARCH

}  // namespace tessocli::corvmgr::search
