#pragma once
// The version manifest: the database versions and builds that a management
// server's automation may deploy. The program reads it from the manifest site
// and hands it to the server, so every record keeps what it does not model
// (its wire::Extras): a newer manifest's keys reach the server unchanged,
// integers exactly.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::corvmgr {

// One build of a version for one platform.
TESSOCLI_WIRE_RECORD(Build,
    (std::string, Architecture)
    (std::string, GitVersion)
    (std::string, Platform)
    (std::string, URL, Key("url"))
    (std::string, MaxOSVersion, Key("maxOsVersion"))
    (std::string, MinOSVersion, Key("minOsVersion"))
    (bool, Win2008plus)
    (std::string, WinVCRedistDLL, Key("winVCRedistDll"))
    (wire::List<std::optional<std::string>>, WinVCRedistOptions, Key("winVCRedistOptions"))
    (std::string, WinVCRedistURL, Key("winVCRedistUrl"))
    (std::string, WinVCRedistVersion, Key("winVCRedistVersion"))
    (std::string, Flavor)
    (wire::Extras, Rest, Extras));

// One database version with its builds.
TESSOCLI_WIRE_RECORD(Version,
    (std::string, Name)
    (wire::List<std::optional<corvmgr::Build>>, Builds)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(VersionManifest,
    (std::int64_t, Updated)
    (wire::List<std::optional<corvmgr::Version>>, Versions)
    (wire::Extras, Rest, Extras));

}  // namespace tessocli::corvmgr
