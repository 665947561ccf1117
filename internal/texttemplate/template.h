#pragma once
// Text templates with double-brace actions: fields, pipelines, variables,
// if/else if/else, range (with else, break, continue), with, define,
// template and block, trim markers, and the usual built-in functions.
//
//   auto t = Template::Parse("output", "ID\tNAME{{range .}}\n{{.ID}}\t{{.Name}}{{end}}\n");
//   if (!t) return Fail(t.error());
//   std::string text;
//   if (auto st = t->Execute(text, data); !st) return st;

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/texttemplate/value.h"

namespace tessocli::texttemplate {

class Template {
 public:
  // Parses text as the template `name`, along with the templates that it
  // defines. Errors read "template: NAME:LINE: ...".
  static Result<Template> Parse(const std::string& name, std::string_view text);

  const std::string& Name() const { return name_; }

  // Runs the template with data as dot and appends the text to out (what was
  // produced before an error stays there). Errors read
  // "template: NAME:LINE:COL: executing \"NAME\" at <ACTION>: ...".
  Status Execute(std::string& out, const ValuePtr& data) const;
  Status Execute(std::ostream& out, const ValuePtr& data) const;
  // Takes the text as it is made: a piece whenever some tens of kilobytes
  // have been made, and the rest at the end. An error it returns ends the
  // execution with that error.
  using Sink = std::function<Status(std::string_view)>;
  // Rewrites in place the text from `from` on, which one action printed from
  // the data (a field, or what functions made of one); the template's own
  // text and literals are never passed to it.
  using Escape = std::function<void(std::string& out, std::size_t from)>;
  // Runs the template with data as dot, handing its text to sink as it is
  // made, so a long output is never held whole; what was made but not yet
  // handed on when an error ends the execution is dropped.
  Status Execute(const ValuePtr& data, const Sink& sink, const Escape& escape) const;
  // Runs the associated template of that name.
  Status ExecuteTemplate(std::string& out, std::string_view name, const ValuePtr& data) const;

  struct Set;

 private:
  Template(std::string name, std::shared_ptr<const Set> set)
      : name_(std::move(name)), set_(std::move(set)) {}
  Status Run(std::string& out, std::string_view name, const ValuePtr& data, const Sink* sink,
             const Escape* escape) const;

  std::string name_;
  std::shared_ptr<const Set> set_;
};

}  // namespace tessocli::texttemplate
