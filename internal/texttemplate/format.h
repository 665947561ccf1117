#pragma once
// Text forms of template values: the default form that actions print, and the
// print, println and printf functions.

#include <string>
#include <string_view>
#include <vector>

#include "internal/texttemplate/value.h"

namespace tessocli::texttemplate {

// The default text form ("%v"): texts unchanged, numbers in decimal (floats
// in the shortest form that reads back, in exponent form below 1e-4 and from
// 1e+06 on), true/false, "<nil>", lists "[a b]", maps "map[k:v]" in key
// order, records "{a b}" and present optional records "&{a b}".
void AppendDefault(std::string& out, const Value& value);
std::string FormatDefault(const Value& value);
// What an action prints: the default form, except that a present optional
// record is shown as the record itself ("{a b}"), without the "&".
void AppendPrinted(std::string& out, const Value& value);

// The shortest decimal form of a number as "%v" prints it (2, 2.5, 1.2e+07).
std::string FormatFloat(double value, bool is_float32 = false);

// print: operands in their default form, blanks between two operands when
// neither is a text. A null element counts as an untyped nil.
std::string Sprint(const std::vector<ValuePtr>& args);
// println: blanks between all operands and a final newline.
std::string Sprintln(const std::vector<ValuePtr>& args);
// printf: verbs %v %s %d %q %f %F %e %E %g %G %t %x %X %o %O %b %c %U %T %%,
// flags "-", "+", "0", " ", "#", widths and precisions (also "*").
std::string Sprintf(std::string_view format, const std::vector<ValuePtr>& args);

}  // namespace tessocli::texttemplate
