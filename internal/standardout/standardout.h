#pragma once
// The process's standard output, written only through one checked writer.
//
// A write to standard output can fail (a full disk, a closed descriptor, a
// reader gone), and a command that ends with its output lost has not done
// what it was asked. Every write that reaches std::cout is checked here and
// the first failure is kept, so the run can end with it as its error however
// the text got there: a table, a confirmation line, a prompt.

#include <string>

#include "internal/errors/error.h"

namespace tessocli::standardout {

// Start-up, before anything opens a descriptor: a closed standard input,
// output or error gets a placeholder, so descriptors 0 to 2 are never handed
// to a file or socket opened later, and every use of a placeholder fails as
// the closed descriptor would have. Then std::cout writes through the checked
// writer: buffered, line by line on a terminal. Call once, first thing in main.
void Install();

// Whether path names a standard descriptor that was closed at start-up
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1, or a link to one of these):
// opening it would open its placeholder's file, so that what is written to it
// would be lost without an error.
bool NamesClosedDescriptor(const std::string& path);

// Whether fd is open on the very file standard output writes to (the same
// device and inode), whatever name opened it: what is written to fd and what
// is printed then land in one stream. Never when standard output was closed
// at start-up: its placeholder is no one's output.
bool IsStandardOutput(int fd);

// The first write to standard output that failed so far, or Ok; nothing is
// flushed.
Status Failure();

// Flushes what std::cout holds; the first write to standard output that
// failed in this run ("write /dev/stdout: No space left on device"), or Ok.
Status Finish();

}  // namespace tessocli::standardout
