#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cmd/tessocli/execute.h"
#include "internal/cmdline/command.h"
#include "internal/standardout/standardout.h"

namespace {

// Nothing to do: the write that went past the limit fails with EFBIG.
extern "C" void FileSizeLimitReached(int) {}

// Under a file-size limit (ulimit -f) a write past it would end the process
// by SIGXFSZ, leaving a temporary or partial file behind. Caught, the signal
// lets the write fail with EFBIG instead, and every writer's own clean-up
// runs. Caught rather than ignored: a program that the run starts (the
// database shell) gets the default action back, as it would from a shell.
void CatchFileSizeLimit() {
  struct sigaction action {};
  action.sa_handler = FileSizeLimitReached;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
}

// Runs the command. Memory running out anywhere ends it as an error: the
// unwinding closes and removes what the run had half written, which an abort
// would leave behind, along with a core dump that holds the keys.
int RunCommand(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tessocli::Execute(tessocli::Context::Background(), args);
  } catch (const std::bad_alloc&) {
    // A fixed text: printing it needs no memory.
    std::cerr << "Error: out of memory\n" << std::flush;
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A core image (a quit signal, Ctrl-\, with core files enabled) would hold
  // the keys that the run reads, or that are typed at its question. A program
  // that the run starts (the database shell) is dumpable again once started.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  CatchFileSizeLimit();
  // Large blocks (a long answer's text, a request body) are mapped apart and
  // given back when freed. The C library would otherwise raise this bound
  // after the first large block is freed and put the next ones on its heap,
  // where freed room still counts toward the process's peak.
  ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  tessocli::standardout::Install();
  tessocli::cmdline::EnableCommandSorting(false);
  tessocli::cmdline::OnInitialize(tessocli::initConfig);
  const int status = RunCommand(argc, argv);
  // A run that failed has said why already; one whose output was lost has
  // failed too, and says so here.
  auto written = tessocli::standardout::Finish();
  if (!written && status == 0) {
    std::cerr << "Error: " << written.error().Message() << '\n' << std::flush;
    return 1;
  }
  return written ? status : 1;
}
