#include "internal/cli/downloader_opts.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli {
namespace {

namespace fs = std::filesystem;

class DownloaderOptsTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return dir_.File(name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  static FileIdentity IdentityOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return {st.st_dev, st.st_ino};
  }

  testsupport::TempDir dir_{"download"};
};

TEST_F(DownloaderOptsTest, NewFileGetsDownloadModeUnderUmask) {
  const mode_t old_mask = ::umask(022);
  DownloaderOpts opts{.Out = Path("log.gz")};
  auto file = opts.NewWriteCloser();
  ::umask(old_mask);
  ASSERT_TRUE(file.has_value()) << file.error().Message();
  ASSERT_TRUE((*file)->Write("payload").has_value());
  ASSERT_TRUE(opts.Finish(**file).has_value());
  EXPECT_EQ(Read(opts.Out), "payload");
  struct stat st {};
  ASSERT_EQ(::stat(opts.Out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0744u);
}

TEST_F(DownloaderOptsTest, ExistingFileNeedsForce) {
  DownloaderOpts opts{.Out = Path("log.gz")};
  Write(opts.Out, "old content");

  auto refused = opts.NewWriteCloser();
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().Message(), "open " + opts.Out + ": File exists");
  EXPECT_EQ(Read(opts.Out), "old content");

  opts.Force = true;
  auto file = opts.NewWriteCloser();
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE((*file)->Write("new").has_value());
  ASSERT_TRUE(opts.Finish(**file).has_value());
  EXPECT_EQ(Read(opts.Out), "new");
}

TEST_F(DownloaderOptsTest, FailedDownloadRemovesOnlyTheFileItMade) {
  // A regular file this run created goes; one it was to replace stays as it was.
  for (bool existed : {false, true}) {
    DownloaderOpts opts{.Out = Path("part.gz"), .Force = existed};
    if (existed) Write(opts.Out, "old");
    auto file = opts.NewWriteCloser();
    ASSERT_TRUE(file.has_value());
    ASSERT_TRUE((*file)->Write("partial").has_value());
    EXPECT_TRUE(opts.OnError(**file).has_value());
    EXPECT_EQ(fs::exists(opts.Out), existed);
    if (existed) {
      EXPECT_EQ(Read(opts.Out), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), existed ? 1 : 0);
  }

  // A file put in its place after the open stays.
  DownloaderOpts opts{.Out = Path("swapped.gz")};
  auto file = opts.NewWriteCloser();
  ASSERT_TRUE(file.has_value());
  fs::remove(opts.Out);
  Write(opts.Out, "someone else's");
  EXPECT_TRUE(opts.OnError(**file).has_value());
  EXPECT_EQ(Read(opts.Out), "someone else's");
}

// Memory running out mid-download unwinds past it: the file goes with the
// unwinding, as after an error.
TEST_F(DownloaderOptsTest, DownloadEndedByAnExceptionLeavesNoPartialFile) {
  for (bool existed : {false, true}) {
    SCOPED_TRACE(existed);
    DownloaderOpts opts{.Out = Path("part.gz"), .Force = existed};
    if (existed) Write(opts.Out, "old");
    EXPECT_THROW((void)opts.Download([](WriteCloser& file) -> Status {
      (void)file.Write("partial");
      throw std::bad_alloc();
    }),
                 std::bad_alloc);
    EXPECT_EQ(fs::exists(opts.Out), existed);
    if (existed) {
      EXPECT_EQ(Read(opts.Out), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), existed ? 1 : 0);
  }
}

TEST_F(DownloaderOptsTest, FailedDownloadKeepsSpecialFiles) {
  // A named pipe stands for /dev/stdout and other special files.
  const std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DownloaderOpts opts{.Out = fifo, .Force = true};
  auto file = opts.NewWriteCloser();
  ASSERT_TRUE(file.has_value()) << file.error().Message();
  EXPECT_FALSE((*file)->OwnedFile().has_value());
  EXPECT_TRUE(opts.OnError(**file).has_value());
  EXPECT_TRUE(fs::is_fifo(fifo));
  ::close(reader);

  // A symbolic link is a name for another file: never removed through it.
  const std::string target = Path("target.gz");
  const std::string link = Path("link.gz");
  Write(target, "x");
  fs::create_symlink(target, link);
  DownloaderOpts via_link{.Out = link, .Force = true};
  auto linked = via_link.NewWriteCloser();
  ASSERT_TRUE(linked.has_value());
  EXPECT_TRUE(via_link.OnError(**linked).has_value());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::exists(target));
}

// A descriptor's name (/dev/stdout sent to a file) is written in place: the
// file the descriptor holds gets the bytes, nothing is renamed over its name.
TEST_F(DownloaderOptsTest, DescriptorNameIsWrittenInPlace) {
  const std::string held = Path("held.gz");
  Write(held, "old content, longer than the new");
  const int fd = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const FileIdentity before = IdentityOf(held);
  DownloaderOpts opts{.Out = "/proc/self/fd/" + std::to_string(fd), .Force = true};
  auto file = opts.NewWriteCloser();
  ASSERT_TRUE(file.has_value()) << file.error().Message();
  EXPECT_FALSE((*file)->Replaces().has_value());
  ASSERT_TRUE((*file)->Write("new").has_value());
  ASSERT_TRUE(opts.Finish(**file).has_value());
  ::close(fd);
  EXPECT_EQ(Read(held), "new");
  EXPECT_EQ(IdentityOf(held), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(DownloaderOptsTest, WriteErrorEndsTheCopy) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DownloaderOpts opts{.Out = "/dev/full", .Force = true};
  auto file = opts.NewWriteCloser();
  ASSERT_TRUE(file.has_value());
  auto written = (*file)->Write(std::string(100, 'x'));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().Message(), "write /dev/full: No space left on device");
  EXPECT_TRUE(opts.OnError(**file).has_value());
  EXPECT_TRUE(fs::exists("/dev/full"));
}

// A file whose close fails after a complete copy.
class FailingClose : public WriteCloser {
 public:
  FailingClose(FileIdentity id, std::string path) : id_(id), path_(std::move(path)) {}
  Status Write(std::string_view) override { return Ok(); }
  Status Close() override { return Fail(Error("close: input/output error")); }
  std::optional<FileIdentity> OwnedFile() const override { return id_; }
  const std::string& Path() const override { return path_; }

 private:
  FileIdentity id_;
  std::string path_;
};

TEST_F(DownloaderOptsTest, FailedCloseIsAnErrorAndRemovesTheFile) {
  DownloaderOpts opts{.Out = Path("closed.gz")};
  Write(opts.Out, "complete?");
  FailingClose file(IdentityOf(opts.Out), opts.Out);
  auto finished = opts.Finish(file);
  ASSERT_FALSE(finished.has_value());
  EXPECT_EQ(finished.error().Message(), "close: input/output error");
  EXPECT_FALSE(fs::exists(opts.Out));
}

// The quit signal would also write a core file.
constexpr struct rlimit kNoCoreFile = {0, 0};

// Each case runs in a child process that the signal ends; the file left
// behind is checked here.
TEST_F(DownloaderOptsTest, InterruptedDownloadRemovesThePartialFileAndEndsByTheSignal) {
  for (int signal : signalcleanup::kSignals) {
    SCOPED_TRACE(signal);
    DownloaderOpts opts{.Out = Path(("interrupted-" + std::to_string(signal) + ".gz").c_str())};
    EXPECT_EXIT(
        {
          ::setrlimit(RLIMIT_CORE, &kNoCoreFile);
          auto file = opts.NewWriteCloser();
          if (!file || !(*file)->Write("partial")) ::_exit(3);
          ::raise(signal);
          ::_exit(4);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_FALSE(fs::exists(opts.Out));
  }
  // A file that was there before and that this run was refused keeps its content.
  DownloaderOpts refused{.Out = Path("kept.gz")};
  Write(refused.Out, "old");
  EXPECT_EXIT(
      {
        if (refused.NewWriteCloser()) ::_exit(3);
        ::raise(SIGINT);
      },
      testing::KilledBySignal(SIGINT), "");
  EXPECT_EQ(Read(refused.Out), "old");
}

// A signal that comes as the open makes the file (or, with --force, its
// temporary file), before its removal is armed, waits for it: no empty file
// is left, nor a temporary one.
TEST_F(DownloaderOptsTest, SignalAsTheFileIsMadeLeavesNothingBehind) {
  for (bool existed : {false, true}) {
    SCOPED_TRACE(existed);
    DownloaderOpts opts{.Out = Path("made.gz"), .Force = existed};
    if (existed) Write(opts.Out, "old");
    EXPECT_EXIT(
        {
          SetDownloadSeamsForTesting({.created = [] { ::raise(SIGINT); }});
          (void)opts.NewWriteCloser();
          ::_exit(4);
        },
        testing::KilledBySignal(SIGINT), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), existed ? 1 : 0);
    if (existed) {
      EXPECT_EQ(Read(opts.Out), "old");
    }
  }
}

void ExitWith42(int) { ::_exit(42); }

TEST_F(DownloaderOptsTest, SignalsAreOursOnlyWhileTheDownloadRuns) {
  // Afterwards the earlier handling is back and the complete file stays.
  DownloaderOpts finished{.Out = Path("complete.gz")};
  EXPECT_EXIT(
      {
        ::signal(SIGTERM, ExitWith42);
        auto file = finished.NewWriteCloser();
        if (!file || !(*file)->Write("complete") || !finished.Finish(**file)) ::_exit(3);
        ::raise(SIGTERM);
        ::_exit(4);
      },
      testing::ExitedWithCode(42), "");
  EXPECT_EQ(Read(finished.Out), "complete");

  // A signal ignored when the download starts (as under nohup) stays ignored.
  DownloaderOpts ignored{.Out = Path("nohup.gz")};
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);
        auto file = ignored.NewWriteCloser();
        if (!file || !(*file)->Write("going on")) ::_exit(3);
        ::raise(SIGHUP);
        ::_exit(5);
      },
      testing::ExitedWithCode(5), "");
  EXPECT_EQ(Read(ignored.Out), "going on");
}

}  // namespace
}  // namespace tessocli::cli
