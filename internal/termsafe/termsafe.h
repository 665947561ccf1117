#pragma once
// Text bound for a terminal with its control characters made visible, so that
// text from a server (a name, an error detail) cannot move the cursor, change
// colours, retitle the window or otherwise drive the user's terminal.

#include <string>
#include <string_view>

namespace tessocli::termsafe {

// text with every control character except newline and tab replaced by a
// visible escape: C0 controls and DEL as "\x1b", C1 controls (U+0080 to
// U+009F) as "\u009b", and each byte that is not part of valid UTF-8 as
// "\x9b". Everything else, backslashes included, is kept as it is.
std::string EscapeControls(std::string_view text);

// The same in place, for the part of text from `from` on.
void EscapeControlsFrom(std::string& text, std::size_t from);

}  // namespace tessocli::termsafe
