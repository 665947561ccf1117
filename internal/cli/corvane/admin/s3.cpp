// admin backups s3: snapshot blockstores in an S3 or S3-compatible bucket.
// Nothing these commands print shows a secret access key.
#include "corvmgr/backup_admin_records.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/admin/store_commands.h"
#include "internal/store/backup_admin.h"

namespace tessocli::corvane::admin::s3 {

namespace {

constexpr const char* kStore = "S3 blockstore";
constexpr const char* kHead = "NAME\tURI\tSSL\tLOAD FACTOR\tAUTH METHOD";
// The row has no key column, so the secret could only surface through JSON or templates, which
// WithoutSecret covers.
constexpr const char* kRow = "{{.ID}}\t{{.URI}}\t{{.SSL}}\t{{.LoadFactor}}\t{{.S3AuthMethod}}";

// No TLS switch or capacity: the bucket has its own.
constexpr AdminFlags kUpdateFlags{.uri = Offer::kRequired, .writeConcern = Offer::kYes, .loadFactor = Offer::kYes};

// The record as printed: without its secret access key.
Result<corvmgr::S3Blockstore> WithoutSecret(Result<corvmgr::S3Blockstore> store) {
  // A failed result passes through untouched. On success the key is emptied, so JSON output leaves
  // it out and a template prints nothing for it.
  if (store) store->AWSSecretKey.clear();
  return store;
}

// Same as WithoutSecret, applied to every record on the page.
Result<corvmgr::S3Blockstores> WithoutSecrets(Result<corvmgr::S3Blockstores> page) {
  if (page) {
    for (auto& store : page->Results) store.AWSSecretKey.clear();
  }
  return page;
}

// S3 fields on top of the shared store options. Per the tests, empty strings and a zero
// s3MaxConnections are left out of the body, while the four switches always go out.
struct S3Opts : StoreOpts {
  std::string awsAccessKey;
  std::string awsSecretKey;
  std::string s3AuthMethod;
  std::string s3BucketEndpoint;
  std::string s3BucketName;
  // The default 0 means the key is not sent; the tests pass --s3MaxConnections 0 and see no such
  // key.
  std::int64_t s3MaxConnections = 0;
  bool disableProxyS3 = false;
  // A bool, yet required below, so a command must state the answer explicitly, even as
  // --acceptedTos=false.
  bool acceptedTos = false;
  bool sseEnabled = false;
  bool pathStyleAccessEnabled = false;

  // The four switches are always sent, false when not given.
  corvmgr::S3Blockstore NewS3Blockstore() const {
    return {.BackupStore = NewBackupStore(),
            .AWSAccessKey = awsAccessKey,
            .AWSSecretKey = awsSecretKey,
            .S3AuthMethod = s3AuthMethod,
            .S3BucketEndpoint = s3BucketEndpoint,
            .S3BucketName = s3BucketName,
            .S3MaxConnections = s3MaxConnections,
            .DisableProxyS3 = disableProxyS3,
            .AcceptedTos = acceptedTos,
            .SSEEnabled = sseEnabled,
            .PathStyleAccessEnabled = pathStyleAccessEnabled};
  }

  // Reached through the member pointer handed to CreateCommand and UpdateCommand, so both get the
  // same flags. Bucket name, endpoint, auth method and acceptedTos are required; the access keys
  // are optional.
  void AddFlags(cmdline::Command& cmd) {
    auto& flags = cmd.Flags();
    flags.StringVar(&s3BucketName, "s3BucketName", "", "Name of the S3 bucket that hosts the S3 blockstore.");
    flags.StringVar(&s3BucketEndpoint, "s3BucketEndpoint", "",
                    "URL that Corvane uses to access this AWS S3 or S3-compatible bucket.");
    flags.StringVar(&s3AuthMethod, "s3AuthMethod", "",
                    "Method used to authorize access to the S3 bucket specified in s3BucketName. \nValid values: "
                    "KEYS|IAM_ROLE.");
    flags.BoolVar(&acceptedTos, "acceptedTos", false,
                  "Flag indicating whether or not you accepted the terms of service for using S3-compatible stores "
                  "with Corvane.");
    flags.StringVar(&awsAccessKey, "awsAccessKey", "",
                    "AWS Access Key ID that can access the S3 bucket specified in s3BucketName.");
    flags.StringVar(&awsSecretKey, "awsSecretKey", "",
                    "AWS Secret Access Key that can access the S3 bucket specified in s3BucketName.");
    flags.Int64Var(&s3MaxConnections, "s3MaxConnections", 0,
                   "Positive integer indicating the maximum number of connections to this S3 blockstore.");
    flags.BoolVar(&disableProxyS3, "disableProxyS3", false,
                  "Flag indicating whether the HTTP proxy should be used when connecting to S3.");
    flags.BoolVar(&sseEnabled, "sseEnabled", false,
                  "Flag indicating whether this S3 blockstore enables server-side encryption.");
    flags.BoolVar(&pathStyleAccessEnabled, "pathStyleAccessEnabled", false,
                  "Flag indicating the style of this endpoint.");
    for (const char* flag : {"s3BucketName", "s3BucketEndpoint", "s3AuthMethod", "acceptedTos"}) Require(cmd, flag);
  }
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return ListCommand("List backup s3 blockstore configurations.",
                     std::string(kHead) + "{{range .Results}}\n" + kRow + "{{end}}\n",
                     [](store::S3BlockstoresLister& store, cli::ListCommandOpts& opts) {
                       // Stripped before printing, so even a template naming .AWSSecretKey prints
                       // nothing for it.
                       return WithoutSecrets(store.ListS3Blockstores(opts.NewListOptions()));
                     });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return DescribeCommand("Get a backup s3 blockstore configuration.", std::string(kHead) + "\n" + kRow + "\n",
                         [](store::S3BlockstoresDescriber& store, cli::DescribeCommandOpts& opts) {
                           // A described record is stripped of its secret too.
                           return WithoutSecret(store.GetS3Blockstore(opts.name));
                         });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Create adds --name to the update flags. Its reply goes through WithoutSecret because a reply
  // can carry the secret, as the test's fake reply does.
  return CreateCommand<S3Opts>("Create a backup S3 blockstore configuration.",
                               "S3 blockstore configuration '{{.ID}}' created.\n", WithRequiredName(kUpdateFlags),
                               kStore, [](store::S3BlockstoresCreator& store, S3Opts& opts) {
                                 return WithoutSecret(store.CreateS3Blockstores(opts.NewS3Blockstore()));
                               }, &S3Opts::AddFlags);
}

// The name is both the path's identifier and the record's id.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  return UpdateCommand<S3Opts>("Update a backup S3 blockstore configuration.",
                               "S3 blockstore configuration '{{.ID}}' updated.\n", kUpdateFlags, kStore,
                               [](store::S3BlockstoresUpdater& store, S3Opts& opts) {
                                 opts.ID = opts.name;
                                 // The secret goes out in the request body; only the reply that
                                 // gets printed is stripped.
                                 return WithoutSecret(store.UpdateS3Blockstores(opts.ID, opts.NewS3Blockstore()));
                               }, &S3Opts::AddFlags);
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return DeleteCommand("delete <ID>", "Delete a backup s3 blockstore configuration.",
                       "S3 blockstore configuration '%s' deleted\n", "S3 blockstore configuration not deleted",
                       [](store::S3BlockstoresDeleter& store, cli::DeleteCommandOpts& opts) {
                         return store.DeleteS3Blockstore(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  return StoreGroup("s3", "Manage backup s3 blockstore configurations.",
                    {ListBuilder, DeleteBuilder, CreateBuilder, UpdateBuilder, DescribeBuilder});
}

}  // namespace tessocli::corvane::admin::s3
