#pragma once
// What quick start needs of the operating system: the browser, and the note printed when the user interrupts the wait.

#include <string>

#include "internal/errors/error.h"

namespace tessocli::cirra::quickstart {

// Opens the address with the desktop's opener ("xdg-open", found on the search
// path) and waits for it; a missing opener or a failed run is an error.
Status OpenURL(const std::string& url);

// Starts one background thread that waits for an interrupt or termination
// signal, then writes the note to the file descriptor after flushing the
// program's output, and ends the process with status 0 (1 when the output or
// the note could not be written). The two signals are
// blocked on the calling thread (and the threads it starts later) so that
// only that thread takes them.
void HandleInterrupts(int fd, std::string note);

// Lets the calling thread take the two signals again (before it hands the
// process to another program, which inherits the mask).
void StopBlockingInterrupts();

}  // namespace tessocli::cirra::quickstart
