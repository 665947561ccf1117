#pragma once
// The steps every service method shares once its arguments are checked and its
// path is made: build the request of the service's kind, send it, decode the
// answer into a fresh result. Each step's error ends the call unchanged.

#include <optional>
#include <string>
#include <string_view>

#include "tesseracirra/doer.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/path.h"

namespace tessocli::tesseracirra {

// The ArgError of an empty text argument.
inline Error MustBeSet(std::string name) { return NewArgError(std::move(name), "must be set"); }
// The ArgError of an absent request record.
inline Error CannotBeNil(std::string name) { return NewArgError(std::move(name), "cannot be nil"); }

// A JSON call whose answer is decoded into a fresh T.
template <class T>
Result<T> CallJSON(RequestDoer& doer, const Context& ctx, std::string_view method,
                   const Result<std::string>& path, std::optional<wire::Ref> body,
                   Response* response) {
  if (!path) return Fail(path.error());
  auto request = doer.NewRequest(ctx, method, *path, body);
  if (!request) return Fail(request.error());
  return DoInto<T>(doer, ctx, *request, response);
}

// A JSON call whose answer is not decoded.
inline Status CallJSONNoResult(RequestDoer& doer, const Context& ctx, std::string_view method,
                               const Result<std::string>& path, std::optional<wire::Ref> body,
                               Response* response) {
  if (!path) return Fail(path.error());
  auto request = doer.NewRequest(ctx, method, *path, body);
  if (!request) return Fail(request.error());
  return doer.Do(ctx, *request, {}, response);
}

// The path with the option record's query added; an absent record adds none.
template <class Options>
Result<std::string> WithQuery(const Result<std::string>& path, const Options* options) {
  if (!path) return path;
  return setListOptions(*path, wire::RefOf(options));
}

// A page's links go into the answer when the page carried a "links" key.
template <class Envelope>
void CopyLinks(const Envelope& page, Response* response) {
  if (response != nullptr && page.Links.Present()) response->Links = page.Links;
}

}  // namespace tessocli::tesseracirra
