/*
 * Gives RootOnly one static address, so filters recognise it by pointer alone.
 */
#include "internal/cli/group_filter.h"

namespace tessocli::cli {

std::span<const std::string> RootOnly() {
  static const std::string kMark;
  return {&kMark, 1};
}

}  // namespace tessocli::cli
