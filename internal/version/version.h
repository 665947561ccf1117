#pragma once
// Values fixed when the program is built; nothing here is read at run time.

#include <string_view>

namespace tessocli::version {

std::string_view Version();    // the program's semantic version, such as "1.4.0"
std::string_view GitCommit();  // the source revision the build was made from
std::string_view Toolchain();  // the build toolchain and its version
std::string_view OS();         // the operating system the build is for, such as "linux"
std::string_view Arch();       // the processor architecture, such as "amd64"
std::string_view Compiler();   // the compiler's name

}  // namespace tessocli::version
