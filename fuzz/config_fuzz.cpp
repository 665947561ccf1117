// The TOML configuration file as the profile store loads it: the input is the
// file's text, read from a scratch configuration directory. What loads must
// write back and load again with the same profiles and settings.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/targets.h"
#include "internal/config/profile.h"

namespace tessocli::fuzz {
namespace {

// A private directory that lives as long as the process.
const std::string& ConfigScratchDir() {
  static const std::string dir = [] {
    std::string pattern = "/tmp/tessocli-fuzz-config-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made");
    return pattern;
  }();
  return dir;
}

void WriteConfigFile(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "the scratch configuration file can be written");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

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
  const std::string& dir = ConfigScratchDir();
  WriteConfigFile(dir + "/tessocli.toml", input);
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
