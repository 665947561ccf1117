#pragma once
// The option record of `automation watch`.

#include "internal/cli/global_opts.h"
#include "internal/cli/watch_opts.h"

namespace tessocli::corvane::automation {

struct WatchOpts : cli::GlobalOpts, cli::WatchOpts {};

}  // namespace tessocli::corvane::automation
