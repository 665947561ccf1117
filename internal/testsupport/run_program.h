#pragma once
// Runs a program (the built tessocli unless a test names another) as a child
// process with exactly the environment the test gives it, feeding standard input through a pipe (never a
// terminal) and capturing standard output, standard error and the exit status. RunOnTerminal runs the
// built tessocli on a pseudo-terminal instead, where it takes itself to be interactive.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tessocli::testsupport {

struct ProgramResult {
  int exit_status = -1;  // -1: not started, killed or ended by a signal
  std::string out;
  std::string err;
};

struct ProgramRun {
  std::vector<std::string> args;  // without the program name
  std::vector<std::string> env;   // the child's whole environment, "NAME=value"
  std::string input;              // standard input, then end of file
  std::filesystem::path dir;      // working directory; empty: the test's own
  std::filesystem::path program;  // empty: ProgramPath()
  // Standard output: captured through a pipe unless out_file names a file to
  // write it to instead (e.g. /dev/full) or out_closed leaves it closed.
  std::filesystem::path out_file;
  bool out_closed = false;
  // When not 0, the pipe of standard output is closed once this many bytes
  // have been read from it, as a reader that has seen enough would (head -1).
  std::size_t out_read_limit = 0;
  // Limits set before the program starts, in bytes; 0: none. The address
  // space it may take (RLIMIT_AS), and the size a file it writes may reach
  // (RLIMIT_FSIZE), in whole blocks of 512 bytes.
  std::size_t address_space_limit = 0;
  std::size_t file_size_limit = 0;
  // How long the run may go on before it is killed.
  std::chrono::seconds time_limit{30};
};

// The built program (a test that runs it depends on the program target).
std::filesystem::path ProgramPath();

// Runs the program and waits for it; a run still going after its time limit
// is killed, and err ends by saying so. A program that cannot start gives exit status -1 and says so on
// err; no pipe to be had throws std::runtime_error.
ProgramResult RunProgram(const ProgramRun& run);

struct TerminalRun {
  std::vector<std::string> args;  // without the program name
  std::vector<std::string> env;   // the child's whole environment, "NAME=value"
  std::string type_after;         // once the output shows this text,
  std::string typed;              // these bytes are typed at the terminal (once)
  std::string signal_after;       // once the output shows this text,
  int signal = 0;                 // this signal is sent to the program (once)
  std::size_t address_space_limit = 0;  // as in ProgramRun
};

struct TerminalResult {
  int exit_status = -1;  // -1: killed or ended by a signal
  int end_signal = 0;    // the signal that ended the program; 0: it exited
  std::string output;    // standard output and error as the terminal shows them
  bool echoes = false;   // the terminal echoes what is typed once the program has ended
  std::chrono::steady_clock::duration took{};
  std::size_t peak_memory = 0;  // the largest resident set the program had, in bytes
};

// Runs the built program with a pseudo-terminal as its standard input, output
// and error, and waits for it; a run still going after 30 seconds is killed.
TerminalResult RunOnTerminal(const TerminalRun& run);

}  // namespace tessocli::testsupport
