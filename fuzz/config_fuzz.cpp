// The TOML configuration file as the profile store loads it: the input is the
// file's text, read from a scratch configuration directory. What loads must
// write back and load again with the same profiles and settings.

#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/targets.h"
#include "internal/config/profile.h"

namespace tessocli::fuzz {
namespace {

// Every profile's settings as texts, and the global ones under "".
std::map<std::string, std::map<std::string, std::string>> Settings(config::Profile& profile) {
  std::map<std::string, std::map<std::string, std::string>> settings;
  for (const std::string& name : profile.List()) {
    profile.SetName(name);
    settings[name] = profile.Map();
  }
  for (const std::string& key : config::Properties()) settings[""][key] = profile.GetString(key);
  return settings;
}

}  // namespace

void FuzzConfig(std::string_view input) {
  const std::string& dir = ScratchDir("config");
  WriteScratchFile(dir + "/tessocli.toml", input);
  config::Profile profile("default", dir);
  if (!profile.Load(/*withEnv=*/false)) return;
  auto settings = Settings(profile);
  profile.SetName("default");
  if (!profile.Save()) return;
  config::Profile reloaded("default", dir);
  Require(reloaded.Load(/*withEnv=*/false).has_value(), "a written configuration loads");
  Require(Settings(reloaded) == settings, "a written configuration keeps every setting");
}

}  // namespace tessocli::fuzz
