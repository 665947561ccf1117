#pragma once
// Command-line flags bound to caller-owned variables.
//
// A FlagSet owns its flags; each flag writes straight into the variable it was
// bound to, so an option record's fields hold the parsed values once parsing
// is done. Accepted forms: "--name=value", "--name value", "-x value",
// "-xvalue", "-x=value", combined boolean shorthands "-ab", "--flag" for a
// boolean (or "--flag=false"), and "--" ending the flags.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::cmdline {

// The text form of a flag's value, and the way text is turned into it.
class FlagValue {
 public:
  virtual ~FlagValue() = default;
  virtual Status Set(std::string_view text) = 0;
  virtual std::string String() const = 0;
  // "string", "bool", "int", "int64", "float64" or "stringSlice".
  virtual std::string Type() const = 0;
};

// Annotation key that limits completion of a flag's value to file names with
// the listed extensions (an empty list: any file).
inline constexpr std::string_view kFilenameExtAnnotation = "tessocli_filename_ext";
// Annotation key that limits completion of a flag's value to directories.
inline constexpr std::string_view kDirnameAnnotation = "tessocli_dirname";
// Annotation key carried by a flag that must be given (see MarkFlagRequired).
inline constexpr std::string_view kRequiredAnnotation = "tessocli_required";

struct Flag {
  std::string Name;
  std::string Shorthand;  // one character or empty
  std::string Usage;
  std::string DefValue;     // text form of the default, for help
  std::string NoOptDefVal;  // value used when the flag is given without one ("true" for bools)
  std::string Deprecated;   // non-empty: warn on use, hide from help
  bool Hidden = false;
  bool Changed = false;  // given on the command line in this run
  std::map<std::string, std::vector<std::string>, std::less<>> Annotations;
  std::unique_ptr<FlagValue> Value;
};

class FlagSet {
 public:
  FlagSet();
  ~FlagSet();
  FlagSet(const FlagSet&) = delete;
  FlagSet& operator=(const FlagSet&) = delete;

  // Each binder writes the default into the variable at once. Defining a name
  // or a shorthand twice in one set, or a shorthand of more than one
  // character, is a programming error: the set keeps the first definition,
  // refuses the other (its flag is never parsed), and running the command
  // tree aborts (see RefusedFlagDefinitions in command.h). The abort waits for
  // the run because only then is the command's whole path known, which the
  // message names.
  Flag& StringVar(std::string* target, std::string_view name, std::string_view shorthand,
                  std::string value, std::string_view usage);
  Flag& StringVar(std::string* target, std::string_view name, std::string value,
                  std::string_view usage);
  Flag& BoolVar(bool* target, std::string_view name, std::string_view shorthand, bool value,
                std::string_view usage);
  Flag& BoolVar(bool* target, std::string_view name, bool value, std::string_view usage);
  Flag& IntVar(int* target, std::string_view name, std::string_view shorthand, int value,
               std::string_view usage);
  Flag& IntVar(int* target, std::string_view name, int value, std::string_view usage);
  Flag& Int64Var(std::int64_t* target, std::string_view name, std::string_view shorthand,
                 std::int64_t value, std::string_view usage);
  Flag& Int64Var(std::int64_t* target, std::string_view name, std::int64_t value,
                 std::string_view usage);
  Flag& Float64Var(double* target, std::string_view name, std::string_view shorthand, double value,
                   std::string_view usage);
  Flag& Float64Var(double* target, std::string_view name, double value, std::string_view usage);
  // Values split on commas and accumulate over repeated uses; the first use in
  // a run replaces the default. Flags bound to the same vector share that
  // state, so "--a x --b y" gives [x y] however the uses are spread.
  Flag& StringSliceVar(std::vector<std::string>* target, std::string_view name,
                       std::string_view shorthand, std::vector<std::string> value,
                       std::string_view usage);
  Flag& StringSliceVar(std::vector<std::string>* target, std::string_view name,
                       std::vector<std::string> value, std::string_view usage);
  // A flag with a value type of the caller's own.
  Flag& Var(std::unique_ptr<FlagValue> value, std::string_view name, std::string_view shorthand,
            std::string_view usage);

  Flag* Lookup(std::string_view name) const;
  Flag* ShorthandLookup(std::string_view shorthand) const;
  bool Changed(std::string_view name) const;
  // Sets a flag by name as if given on the command line.
  Status Set(std::string_view name, std::string_view value);

  // The flag still works, warns "Flag --%s has been deprecated, %s" when used
  // and is left out of help. The message must not be empty.
  Status MarkDeprecated(std::string_view name, std::string_view message);
  Status MarkHidden(std::string_view name);
  Status SetAnnotation(std::string_view name, std::string_view key,
                       std::vector<std::string> values);

  // Flags in the order they were defined.
  const std::vector<std::unique_ptr<Flag>>& All() const { return flags_; }
  // Why each refused definition was refused ("flag redefined: provider"), in
  // the order they were made.
  const std::vector<std::string>& Refused() const { return refused_; }
  bool HasAvailableFlags() const;

  // The help lines of the visible flags, sorted by name, aligned.
  std::string FlagUsages() const;

  // Shared "first use replaces the default" state of a list variable.
  struct SliceState;

 private:
  Flag& Add(std::unique_ptr<FlagValue> value, std::string_view name, std::string_view shorthand,
            std::string_view usage);
  std::shared_ptr<SliceState> SliceStateFor(std::vector<std::string>* target);

  // The reason a definition is refused, or none.
  std::string RefusalOf(std::string_view name, std::string_view shorthand) const;

  std::vector<std::unique_ptr<Flag>> flags_;
  // The refused definitions: bound like any other, so the caller's Flag&
  // stays valid, but never looked up.
  std::vector<std::unique_ptr<Flag>> refused_flags_;
  std::vector<std::string> refused_;
  std::map<std::vector<std::string>*, std::shared_ptr<SliceState>> slice_states_;
};

// Renders visible flags as help lines ("  -x, --name type   usage (default v)").
std::string FlagUsages(const std::vector<const Flag*>& flags);

}  // namespace tessocli::cmdline
