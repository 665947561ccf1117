#include "cmd/tessocli/execute.h"

namespace tessocli {

// Runs once per run, after the flags are parsed and only for a command that
// runs (never for help, the version text or a group's help).
void initConfig() {}

}  // namespace tessocli
