/*
 * Builds the `cirra accessLists` group with describe, list, create and delete subcommands. Each is
 * a shared builder given its texts, an output template, and a run step that calls one store method
 * for the configured project. Describe and list share one column template, and create adds flags
 * for the entry's type, comment and expiry. The group is also reachable as `whitelists` and that
 * name's generated forms.
 */
#include "internal/cli/cirra/accesslists/accesslists.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/cli/aliases.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::accesslists {
namespace {

// An entry shows its CIDR block and its security group followed by a blank, or N/A.
constexpr const char* kEntryColumns = "{{.CIDRBlock}}\t{{if .AwsSecurityGroup}}{{.AwsSecurityGroup}} {{else}}N/A{{end}}";

// Describe takes the entry as its one argument and prints the shared columns under two headings.
// An address entry shows an empty CIDR column, because the address itself is not among the
// columns.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <name>",
       .aliases = {"get"},
       .shortText = "Describe an IP access list entry.",
       .args = require::ExactArgs(1),
       .argName = "entry",
       .argDescription = "The IP address, CIDR address, or AWS security group ID of the access list entry to retrieve."},
      std::string("CIDR BLOCK\tSECURITY GROUP\n") + kEntryColumns + "\n",
      [](store::ProjectIPAccessListDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.IPAccessList(opts.ConfigProjectID(), opts.name);
      });
}

// List wraps the shared columns in a range over .Results, so the template's input is the returned
// page record, not a bare list. This is also why -o go-template can reach fields such as
// TotalCount.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List Cirra IP access list entries for your project.",
       .args = require::NoArgs()},
      std::string("CIDR BLOCK\tAWS SECURITY GROUP{{range .Results}}\n") + kEntryColumns + "{{end}}\n",
      [](store::ProjectIPAccessListLister& store, cli::ListCommandOpts& opts) {
        // NewListOptions turns --page and --limit into the query. For example, --page 2 --limit 5
        // sends ?itemsPerPage=5&pageNum=2.
        return store.ProjectIPAccessLists(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

// Create's options: the positional entry in name, plus the --type, --comment and --deleteAfter
// flags.
struct CreateOpts : cli::DescribeCommandOpts {
  std::string entryType;
  std::string comment;
  std::string deleteAfter;

  // The argument goes into the field --type names (exactly); any other type
  // sends an entry without address, block or group for the service to judge.
  tesseracirra::ProjectIPAccessList newProjectIPAccessList() {
    // The project ID goes into GroupID. The end-to-end cases expect a comment or expiry in the
    // body only when its flag was given.
    tesseracirra::ProjectIPAccessList entry{
        .Comment = comment, .DeleteAfterDate = deleteAfter, .GroupID = ConfigProjectID()};
    // The comparisons are case-sensitive. --type CIDRBlock matches none of them, so that entry
    // carries only its group.
    if (entryType == "ipAddress") entry.IPAddress = name;
    if (entryType == "cidrBlock") entry.CIDRBlock = name;
    if (entryType == "awsSecurityGroup") entry.AwsSecurityGroup = name;
    return entry;
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <entry>",
       .shortText = "Create an IP access list for your project.",
       .args = require::ExactArgs(1),
       .argName = "entry",
       .argDescription = "The IP address, CIDR address, or AWS security group ID of the access list entry to create."},
      "Created new IP access list.\n",
      [](store::ProjectIPAccessListCreator& store, CreateOpts& opts) {
        // The store call takes a list, here of one entry, so the request body is a JSON array
        // holding one object.
        return store.CreateProjectIPAccessList({opts.newProjectIPAccessList()});
      });
  cmd->Flags().StringVar(&opts->entryType, "type", "ipAddress",
                         "Type of access list entry.\nValid values: cidrBlock|ipAddress|awsSecurityGroup");
  cmd->Flags().StringVar(&opts->comment, "comment", "", cli::usage::Comment);
  cmd->Flags().StringVar(&opts->deleteAfter, "deleteAfter", "",
                         "ISO-8601-formatted UTC date after which Cirra removes the entry from the entry.");
  return cmd;
}

// Delete goes through the shared confirmation. Without --force a question is asked; answering n
// sends nothing and prints the not-deleted text.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <entry>",
       .aliases = {"rm"},
       .shortText = "Delete an IP access list from your project.",
       .args = require::ExactArgs(1),
       .argName = "entry",
       .argDescription = "The IP address, CIDR address, or AWS security group ID of the access list entry to delete."},
      "Project access list entry '%s' deleted\n", "Project access list entry not deleted",
      [](store::ProjectIPAccessListDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteProjectIPAccessList(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // The group's former name and its own forms.
  std::vector<std::string> extras = {"whitelists"};
  // "whitelists" already heads the list. The generated forms follow it; its lower-case and dashed
  // forms equal it, so they add only its singular form.
  for (auto& alias : cli::GenerateAliases("whitelists")) extras.push_back(alias);
  // The combined list reaches NewGroup as the group's extras.
  auto cmd = cli::NewGroup("accessLists", "Manage the access IP access list for your project.", extras);
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::accesslists
