/*
 * Holds quick start's fixed prompts, help lines and site addresses as compile-time string views.
 * It also provides BrowserQuestion, which turns a yes/no question into one that warns the site
 * will open in the browser.
 */
#pragma once
// Fixed texts and addresses of quick start.

#include <string>
#include <string_view>

namespace tessocli::cirra::quickstart {

// The site BrowserQuestion's warning names.
inline constexpr std::string_view kMakerSite = "www.tessera.example";
inline constexpr std::string_view kAccountURL = "https://www.tessera.example/cloud/cirra/register";
inline constexpr std::string_view kConfigureURL = "https://docs.tessera.example/tessocli/stable/configure/";
inline constexpr std::string_view kShellDownloadURL = "https://www.tessera.example/try/download/shell";
inline constexpr std::string_view kSampleDataURL = "https://docs.tessera.example/cirra/sample-data/";

inline constexpr std::string_view kAccessListHelp = "IP address to be allowed to access the deployment.";
inline constexpr std::string_view kShellHelp =
    "Tessera CLI will use your installed version of Tessera Shell to access your deployments.";

inline constexpr std::string_view kCreateAccountQuestion = "Do you want to create an Cirra account";
inline constexpr std::string_view kProfileHelpQuestion = "Do you want more information to set up your profile";
inline constexpr std::string_view kDownloadShellQuestion = "Do you want to download Tessera Shell";

// A question whose yes opens the maker's site in the browser.
inline std::string BrowserQuestion(std::string_view question) {
  // Appends a bracketed note naming kMakerSite, then the question mark, so the caller's question
  // must not end in one.
  return std::string(question) + " [This will open " + std::string(kMakerSite) + " on your browser]?";
}

}  // namespace tessocli::cirra::quickstart
