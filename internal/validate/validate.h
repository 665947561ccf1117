#pragma once
// Checks of identifiers, URLs, paths, names, passwords and credentials, used
// by prompts (which hand over whatever was typed, hence the untyped Value), by
// flag checks and by the identifier checks of leaf commands.

#include <string>
#include <string_view>
#include <vector>

#include "internal/config/value.h"
#include "internal/errors/error.h"

namespace tessocli::config {
class CredentialsGetter;
}

namespace tessocli::validate {

using Value = config::Value;

// Package errors, wrapped by the messages below; test them with Error::Is.
const Error& ErrMissingCredentials();
const Error& ErrInvalidPath();
const Error& ErrInvalidClusterName();
const Error& ErrInvalidDBUsername();
const Error& ErrCommonPassword();
const Error& ErrShortPassword();

inline constexpr size_t MinPasswordLength = 10;

// A text ending with "/" that parses as a request URI (absolute URL with a
// scheme, or an absolute path).
Status URL(const Value& value);
// No value, the empty text, or what URL accepts.
Status OptionalURL(const Value& value);
// Exactly 24 hexadecimal digits.
Status ObjectID(std::string_view id);
Status OptionalObjectID(const Value& value);
// Both API keys of the active profile (or of `profile`) are set.
Status Credentials();
Status Credentials(const config::CredentialsGetter& profile);
Status FlagInSlice(std::string_view value, std::string_view flag, const std::vector<std::string>& allowed);
// A text naming an existing file or directory.
Status Path(const Value& value);
Status OptionalPath(const Value& value);
Status ClusterName(const Value& value);
Status DBUsername(const Value& value);
// At least MinPasswordLength bytes and not a common password in any letter case.
Status WeakPassword(const Value& value);

// The "%v" text of an untyped value ("<nil>" for no value).
std::string FormatValue(const Value& value);

}  // namespace tessocli::validate
