/*
 * Gives ClustersPage's printable reference by visiting whichever record it holds.
 */
#include "internal/store/clusters_page.h"

namespace tessocli::store {

wire::Ref ClustersPage::Ref() const {
  return std::visit([](const auto& page) { return wire::RefOf(page); }, page_);
}

}  // namespace tessocli::store
