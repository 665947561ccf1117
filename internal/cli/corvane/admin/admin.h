#pragma once
// The `admin` group of the Corvane tree: administration of the server's
// backup storage, one group per kind of store under `admin backups`. The
// stores belong to the whole server, so no command takes a project.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::admin {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> BackupBuilder();

namespace blockstore {
std::unique_ptr<cmdline::Command> Builder();
}
namespace filesystem {
std::unique_ptr<cmdline::Command> Builder();
}
namespace s3 {
std::unique_ptr<cmdline::Command> Builder();
}
namespace oplog {
std::unique_ptr<cmdline::Command> Builder();
}
namespace sync {
std::unique_ptr<cmdline::Command> Builder();
}

}  // namespace tessocli::corvane::admin
