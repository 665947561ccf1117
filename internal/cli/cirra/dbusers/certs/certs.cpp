/*
 * Builds the certs group under dbusers with two commands. List takes the username as its one
 * argument and prints a row per certificate. Create takes the username from a required --username
 * flag and asks the store for a certificate valid for a number of months. Both read the project
 * from the config options and hand the store's answer to the output template.
 */
#include "internal/cli/cirra/dbusers/certs/certs.h"

#include <cstdint>

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::dbusers::certs {
namespace {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list <username>",
       .aliases = {"ls"},
       .shortText = "List of all Cirra-managed, unexpired certificates for a database user.",
       .args = require::ExactArgs(1),
       .argName = "username",
       .argDescription = "Username of the database user for whom you want to list Cirra-managed certificates."},
      "ID\tUSERNAME\tSUBJECT\tCREATED AT{{range .}}\n{{.ID}}\t{{.Username}}\t{{.Subject}}\t{{.CreatedAt}}{{end}}\n",
      [](store::DBUserCertificateLister& store, cli::DescribeCommandOpts& opts) {
        // The username argument arrives in opts.name, as with the other describe-style commands.
        return store.DBUserCertificates(opts.ConfigProjectID(), opts.name);
      });
}

struct CreateOpts : cli::DescribeCommandOpts {
  std::string username;
  // Starts at 3, matching the flag default given below.
  std::int64_t monthsUntilExpiry = 3;
};

// The certificate goes to the output only, as the service answered it.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create",
       .shortText = "Create a new Cirra-managed X.509 certificate for the specified database user.",
       .args = require::NoArgs()},
      "{{.Certificate}}\n",
      [](store::DBUserCertificateCreator& store, CreateOpts& opts) {
        return store.CreateDBUserCertificate(opts.ConfigProjectID(), opts.username, opts.monthsUntilExpiry);
      });
  // --monthsUntilExpiration 12 asks for a certificate valid for 12 months; leaving it out keeps 3.
  cmd->Flags().Int64Var(&opts->monthsUntilExpiry, "monthsUntilExpiration", 3,
                        "Number of months that the certificate is valid for.");
  cmd->Flags().StringVar(&opts->username, "username", "", "Username of a database user.");
  (void)cmd->MarkFlagRequired("username");
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("certs", "Manage Cirra x509 certificates for your database users.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::dbusers::certs
