#pragma once
// Splits template text into plain text and the tokens of its {{ }} actions.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessocli::texttemplate {

enum class Tok {
  Error,
  EndOfText,
  Text,
  Comment,
  LeftDelim,
  RightDelim,
  Space,
  Assign,      // =
  Declare,     // :=
  Pipe,        // |
  LeftParen,
  RightParen,
  Comma,
  Bool,
  Number,
  Char,        // 'x'
  String,      // "..." (text holds the quoted form)
  RawString,   // `...`
  Field,       // .Name
  Variable,    // $ or $name
  Identifier,  // function name
  Dot,
  Nil,
  // keywords
  Block, Break, Continue, Define, Else, End, If, Range, Template, With,
};

struct Token {
  Tok type;
  std::string_view text;  // a view into the template text (or a static message)
  std::size_t pos;        // byte offset in the template text
  int line;               // 1-based line where the token starts
};

struct Lexed {
  std::vector<Token> tokens;  // the last one is EndOfText or Error
  std::string error;          // the message of the Error token
};

Lexed Lex(std::string_view text);

}  // namespace tessocli::texttemplate
