#pragma once
// The option record of `automation watch`.

#include "internal/cli/global_opts.h"
#include "internal/cli/watch_opts.h"

namespace tessocli::corvmgr {
struct AutomationStatus;
}

namespace tessocli::corvane::automation {

struct WatchOpts : cli::GlobalOpts, cli::WatchOpts {};

// True when every process has reached the status's goal version; a status
// without processes has nothing left to deploy.
bool Deployed(const corvmgr::AutomationStatus& status);

}  // namespace tessocli::corvane::automation
