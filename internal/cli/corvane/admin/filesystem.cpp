// admin backups fileSystems: snapshot stores in a directory of the
// file-system store host.
#include "corvmgr/backup_admin_records.h"
#include "internal/cli/corvane/admin/admin.h"
#include "internal/cli/corvane/admin/store_commands.h"
#include "internal/store/backup_admin.h"

namespace tessocli::corvane::admin::filesystem {

namespace {

constexpr const char* kStore = "file system store";
// Head and row are shared by list and describe, so both tables keep the same columns.
constexpr const char* kHead = "NAME\tPATH\tLC COMPRESSION\tQUILLFOLD COMPRESSION";
constexpr const char* kRow = "{{.ID}}\t{{.StorePath}}\t{{.LCCompressionSetting}}\t{{.QUILLFOLDCompressionSetting}}";

// No URI, TLS, write concern or capacity: the store is a directory.
constexpr AdminFlags kUpdateFlags{.loadFactor = Offer::kYes};

// Adds the three file-system settings to the shared store options; create and update both use this
// type, so both register the same three required flags.
struct FileSystemOpts : StoreOpts {
  std::string quillfoldCompressionSetting;
  std::string storePath;
  std::string lcCompressionSetting;

  // The shared record is nested under BackupStore, which is why templates reach the id as
  // .BackupStore.ID. The expected body lists id, assignment and load factor before the three
  // settings.
  corvmgr::FileSystemStoreConfiguration NewFileSystemConfiguration() const {
    return {.BackupStore = NewBackupStore(),
            .QUILLFOLDCompressionSetting = quillfoldCompressionSetting,
            .StorePath = storePath,
            .LCCompressionSetting = lcCompressionSetting};
  }

  // The three flags every create and update requires.
  void AddFlags(cmdline::Command& cmd) {
    // Reached through the member pointer handed to CreateCommand and UpdateCommand, which is how
    // both commands get these flags.
    auto& flags = cmd.Flags();
    flags.StringVar(&storePath, "storePath", "",
                    "The location where file system-based backups are stored on the file system store host.");
    flags.StringVar(&quillfoldCompressionSetting, "quillfoldCompressionSetting", "",
                    "The compression setting for the Quillfold storage engine snaphots.");
    flags.StringVar(&lcCompressionSetting, "lcCompressionSetting", "",
                    "The compression setting for the Loomcore storage engine snaphots.");
    // A missing setting fails the command before any request, and all missing names are reported
    // in one error.
    for (const char* flag : {"storePath", "quillfoldCompressionSetting", "lcCompressionSetting"}) Require(cmd, flag);
  }
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return ListCommand("List file system configurations.",
                     std::string(kHead) + "{{range .Results}}\n" + kRow + "{{end}}\n",
                     [](store::FileSystemsLister& store, cli::ListCommandOpts& opts) {
                       return store.ListFileSystems(opts.NewListOptions());
                     });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return DescribeCommand("Get a file system configuration.", std::string(kHead) + "\n" + kRow + "\n",
                         [](store::FileSystemsDescriber& store, cli::DescribeCommandOpts& opts) {
                           return store.DescribeFileSystem(opts.name);
                         });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // WithRequiredName adds the name to the update flags, so create needs --name while update takes
  // the name as an argument and never asks for the flag.
  return CreateCommand<FileSystemOpts>("Create a file system configuration.",
                                       "File System configuration '{{.ID}}' created.\n", WithRequiredName(kUpdateFlags),
                                       kStore, [](store::FileSystemsCreator& store, FileSystemOpts& opts) {
                                         return store.CreateFileSystems(opts.NewFileSystemConfiguration());
                                       }, &FileSystemOpts::AddFlags);
}

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  return UpdateCommand<FileSystemOpts>("Update a file system configuration.",
                                       "File System configuration '{{.ID}}' updated.\n", kUpdateFlags, kStore,
                                       [](store::FileSystemsUpdater& store, FileSystemOpts& opts) {
                                         // UpdateFileSystems gets no separate name, so the id must
                                         // be set before the record is built; it comes out as
                                         // "id":"fs1" in the body.
                                         opts.ID = opts.name;
                                         return store.UpdateFileSystems(opts.NewFileSystemConfiguration());
                                       }, &FileSystemOpts::AddFlags);
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return DeleteCommand("delete <ID>", "Delete a file system configuration.",
                       "File system configuration '%s' deleted\n", "File system configuration not deleted",
                       [](store::FileSystemsDeleter& store, cli::DeleteCommandOpts& opts) {
                         return store.DeleteFileSystem(opts.Entry);
                       });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // Also reached as file-system and filesystems in the tests.
  return StoreGroup("fileSystems", "Manage file system configurations.",
                    {ListBuilder, DescribeBuilder, DeleteBuilder, CreateBuilder, UpdateBuilder});
}

}  // namespace tessocli::corvane::admin::filesystem
