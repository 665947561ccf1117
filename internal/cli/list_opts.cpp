#include "internal/cli/list_opts.h"

namespace tessocli::cli {

tesseracirra::ListOptions ListOpts::NewListOptions() const {
  tesseracirra::ListOptions options;
  options.PageNum = PageNum;
  options.ItemsPerPage = ItemsPerPage;
  return options;
}

}  // namespace tessocli::cli
