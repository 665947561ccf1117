#include "internal/search/search.h"

#include <algorithm>

namespace tessocli::search {

bool StringInSlice(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace tessocli::search
