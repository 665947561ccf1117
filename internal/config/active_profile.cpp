/*
 * Loads the configuration, then names the profile from the flag value, else from a text profile
 * setting, else from the file's only profile; otherwise SetName is never called.
 */
#include "internal/config/active_profile.h"

#include "internal/config/profile.h"

namespace tessocli::config {

Status InitProfile(Profile& profile, std::string& profileName) {
  if (auto loaded = profile.Load(true); !loaded) return loaded;
  if (!profileName.empty()) {
    profile.SetName(profileName);
    return Ok();
  }
  Value selected = profile.Get(keys::Profile);
  // Only a string counts, and an empty one still clears profileName.
  if (const auto* text = std::get_if<std::string>(&selected)) {
    profileName = *text;
    if (!text->empty()) {
      profile.SetName(*text);
      return Ok();
    }
  }
  if (auto names = profile.List(); names.size() == 1) profile.SetName(names.front());
  return Ok();
}

}  // namespace tessocli::config
