#pragma once
// `iam organizations apiKeys accessLists`: the addresses an organisation key
// may be used from. An older Corvane keeps them as the key's whitelist.

#include <memory>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"

namespace tessocli::store {
class ServiceVersionDescriber;
}

namespace tessocli::iam::organizations::apikeys::accesslists {

std::unique_ptr<cmdline::Command> Builder();

// Whether the access-list requests serve the profile's service: always, but on
// a Corvane server below 5.0, which only knows the whitelist. A Corvane that
// does not report its version is refused rather than guessed at.
Result<bool> ShouldUseAccessList(store::ServiceVersionDescriber& store);

}  // namespace tessocli::iam::organizations::apikeys::accesslists
