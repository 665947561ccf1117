#pragma once
// JSON encoding and decoding of wire values by their declared tables.
//
// Writing: fields in declaration order under their keys; omit leaves out
// empty values, send always writes (null when absent); a record held in place
// is always written; integers exact; floating-point
// numbers in the shortest form that reads back to the same value (32-bit ones
// in their own shortest form), without a fraction when whole; a number that is
// not finite is an error; controls in texts (C0 and C1) are escaped as \u00XX;
// an untyped value nesting deeper than kMaxDepth is an error. A field of a
// record with wire::Extras that was read as null and is still empty is
// written as null. Keys of maps and untyped objects are sorted, except
// in a request body within a record that keeps what it does not model (see
// extras.h): there they keep the order read (keys added since follow, sorted),
// so that a document read and written back keeps its order.
//
// Reading: a key matches a field exactly, else without regard to case, an
// exact key winning wherever it stands (a record with wire::Extras keeps the
// other key as an unknown one); keys without a field are ignored (kept by a
// record with wire::Extras); an untyped or kept value may nest kMaxDepth
// deep (a skipped one any depth), deeper is an error that stops reading;
// an untyped integer beyond 64 bits keeps its digits (see untyped.h); null makes
// lists, maps, optional and untyped values absent and leaves other fields as
// they were; a value of the wrong type is an error while the other fields are
// still filled; only the first JSON value is read; an empty body is no error.
// A long answer takes about the room of its text: the elements of a
// wire::List of records are held as their compact text once each has decoded
// without error, and are decoded again one at a time when used (see
// containers.h); untyped arrays and objects are held as their text (any.h).

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::wire {

// A request body: compact, "<", ">" and "&" as they are, "\n" at the end.
Result<std::string> EncodeBody(Ref value);

// Printed output: indented by two blanks, "<", ">" and "&" escaped as
// \u003c, \u003e and \u0026, "\n" at the end.
Result<std::string> EncodeOutput(Ref value);

// The same printed output written to out a piece at a time as it is made, so
// that it is never held whole. Nothing is written when the value cannot be
// encoded; a failed write shows in out's state.
Status WriteOutput(std::ostream& out, Ref value);

// The generic value that reading the printed JSON back without a schema
// gives, built from the value in one walk: objects keep the record's key
// order, maps and untyped objects are sorted as in printed output, and every
// number is a 64-bit floating-point value.
Result<nlohmann::ordered_json> ToGeneric(Ref value);

// Decodes the first JSON value of text into target.
Status Decode(std::string_view text, MutRef target);

template <class T>
Status Decode(std::string_view text, T& target) {
  return Decode(text, MutRefOf(target));
}

// A stream of bytes read piece by piece, such as an answer body.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills at most buffer.size() bytes; 0 means the stream has ended.
  virtual Result<std::size_t> Read(std::span<char> buffer) = 0;
};

// Decodes the first JSON value of stream into target while its bytes arrive:
// only a buffer of the text is held at a time, so the memory is the target's.
// Nothing is read beyond the buffer that holds the end of the value; a blank
// stream is no error. Unlike Decode, a syntax error found part way leaves
// what was read before it in target. A read error is returned as it is.
Status DecodeStream(ByteSource& stream, MutRef target);

template <class T>
Status DecodeStream(ByteSource& stream, T& target) {
  return DecodeStream(stream, MutRefOf(target));
}

// Decodes text that must be exactly one JSON value (blanks around it aside):
// an empty text or text after the value is a syntax error.
Status DecodeWhole(std::string_view text, MutRef target);

template <class T>
Status DecodeWhole(std::string_view text, T& target) {
  return DecodeWhole(text, MutRefOf(target));
}

// Writes a number by the encoders' rules (shortest round-trip form, no
// fraction when whole, exponent form below 1e-6 and from 1e21).
std::string FormatFloat64(double value);
std::string FormatFloat32(float value);

}  // namespace tessocli::wire
