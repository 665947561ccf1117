#pragma once
// The `aws` and `azure` groups of `privateEndpoints`: the endpoint services of
// one cloud provider and their interface endpoints. Both groups are built by
// the same builders from their provider's row (kAWS, kAzure), which holds
// everything in which the two differ.

#include <memory>
#include <string>
#include <string_view>

#include "internal/cmdline/command.h"

namespace tessocli::cli {
struct WatchCommandOpts;
}

namespace tessocli::cirra::privateendpoints::providers {

struct Provider {
  std::string_view name;  // the cloud provider of every request: "AWS", "AZURE"
  std::string_view use;   // the group: "aws", "azure"
  std::string_view groupShort;
  std::string_view listShort;
  std::string_view describeShort;
  std::string_view createShort;
  std::string_view deleteShort;
  std::string_view watchShort;
  // The field shown under "ENDPOINT SERVICE".
  std::string_view serviceNameField;
  std::string_view interfacesShort;
  std::string_view interfaceCreateShort;
  std::string_view interfaceDescribeShort;
  std::string_view interfaceDeleteShort;
  std::string_view privateEndpointIDUsage;
  // Azure also takes the private IP address of the interface.
  bool takesIPAddress = false;
  std::string_view interfaceCreatedTemplate;
  std::string_view interfaceDescribeTemplate;
};

extern const Provider kAWS;
extern const Provider kAzure;

// Texts the older generation shares.
inline constexpr std::string_view kCreatedTemplate = "Private endpoint '{{.ID}}' created.\n";
inline constexpr std::string_view kWatchDone = "\nPrivate endpoint changes completed.\n";
inline constexpr std::string_view kDeleted = "Private endpoint '%s' deleted\n";
inline constexpr std::string_view kNotDeleted = "Private endpoint not deleted";
inline constexpr std::string_view kInterfaceDeleted = "Interface endpoint '%s' deleted\n";
inline constexpr std::string_view kInterfaceNotDeleted = "Interface endpoint not deleted";
inline constexpr std::string_view kEndpointServiceIDUsage =
    "Unique identifier of the private endpoint service for which you want to retrieve a private endpoint.";
inline constexpr std::string_view kRegionUsage =
    "Cloud provider region in which you want to create the private endpoint connection.";
// The list and describe tables, serviceNameField under "ENDPOINT SERVICE".
std::string ListTemplate(std::string_view serviceNameField);
std::string DescribeTemplate(std::string_view serviceNameField);

// The group of one provider.
std::unique_ptr<cmdline::Command> Builder(const Provider& provider);

std::unique_ptr<cmdline::Command> ListBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> DescribeBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> CreateBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> DeleteBuilder(const Provider& provider);
// Over a record the caller keeps (tests replace its Sleep).
std::unique_ptr<cmdline::Command> WatchBuilder(const Provider& provider,
                                               std::shared_ptr<cli::WatchCommandOpts> opts);

std::unique_ptr<cmdline::Command> InterfacesBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> InterfaceCreateBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> InterfaceDescribeBuilder(const Provider& provider);
std::unique_ptr<cmdline::Command> InterfaceDeleteBuilder(const Provider& provider);

}  // namespace tessocli::cirra::privateendpoints::providers
