#pragma once
// Service objects and their methods, declared as rows.
//
// Every API area keeps its rows in <area>_service.inc. The area's header
// includes that table with TESSOCLI_SERVICE_ROWS defined as DECLARE (which
// makes the classes and declares every method), its .cpp file includes it
// again with DEFINE (which defines every method of the usual shape):
//
//   TESSOCLI_SERVICE(Service, Doer)
//     Opens the class Service, whose one field Client is the client seen
//     through Doer (RequestDoer, GZipRequestDoer or PlainRequestDoer).
//
//   TESSOCLI_SERVICE_METHOD(Service, Method, "VERB", "path format", (arguments), Answer)
//     A method whose body is the usual one: check the arguments in order
//     (an ArgError names the first refused one, and nothing is sent), fill the
//     path, add the query, send a JSON request and take the answer. Each "{}"
//     of the format is filled, in order, from the next path argument, escaped
//     as one path segment ("." and ".." refused with the argument's name); a
//     format with more or fewer "{}" than path arguments does not compile.
//     The arguments, in the order of the method's parameters after the context:
//       Set(name)                    a path segment, refused when empty: "must be set"
//       Checked(name, "reason")      a path segment, refused when empty with that reason
//       AsIs(name)                   a path segment, used as it is, even empty
//       Query(Type, name)            an option record for the query; absent adds none
//       Body(Type, name)             the request record, refused when absent: "cannot be nil"
//       CheckedBody(Type, name, "reason")  the same, refused with that reason
//       NullableBody(Type, name)     the request record, sent as JSON null when absent
//       TakenBody(Type, name, "reason")  a request record handed over (a
//                                    std::optional<Type>), refused when absent
//                                    with that reason; it is let go once encoded,
//                                    so a large one never lives beside the answer
//       TakenNullableBody(Type, name)  the same, sent as JSON null when absent
//     The argument's name is both the parameter's name and the name in its
//     ArgError. Answer is one of:
//       Decoded<T>      the answer decoded into a fresh T; Decoded<std::optional<T>>
//                       gives no record when the answer is null or empty
//       DecodedIntoEmpty<List>  the answer decoded into a present, empty list:
//                       an empty answer leaves it empty, null makes it absent
//       Nothing         the answer is not decoded (the method returns Status)
//       Page<Envelope>  a list envelope, returned whole, its links copied
//       Results<Envelope>  a list envelope's Results, its links copied
//     Links are copied into *response only when the page carried "links".
//
//     For example the row
//       TESSOCLI_SERVICE_METHOD(ClustersService, Get, "GET", "api/cirra/v1.0/groups/{}/clusters/{}",
//                               (Set(groupId), Set(name)), Decoded<Cluster>)
//     declares and defines
//       Result<Cluster> Get(const Context& ctx, std::string_view groupId, std::string_view name,
//                           Response* response = nullptr);
//
//   TESSOCLI_SERVICE_OWN(Service, Out, Method, (parameters))
//     A method with an algorithm of its own, declared here and written by hand
//     in the area's .cpp file; the context comes first and the optional
//     Response* last, as in every method.
//
//   TESSOCLI_SERVICE_END(Service)
//     Closes the class; Service##Op names the same class. A service is one
//     concrete class: nothing stands in for one (tests answer from a fake
//     server instead), so no virtual interface sits in front of it.
//
// A service whose methods are all written by hand may put its rows in its
// header directly. Type names inside a row must not contain commas; give such
// a type an alias first. Every method takes its Response* last, defaulting to
// none; a given *response receives the answer whenever one arrived, also with
// an API error.

#include <concepts>
#include <functional>
#include <initializer_list>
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

// A page's links go into the answer when the page carried a "links" key; a
// page whose links cannot be null gives each of them as present.
template <class Envelope>
void CopyLinks(const Envelope& page, Response* response) {
  if (response == nullptr || !page.Links.Present()) return;
  if constexpr (std::same_as<decltype(Envelope::Links), NullableLinks>) {
    response->Links = page.Links;
  } else {
    response->Links = NullableLinks(page.Links.begin(), page.Links.end());
    response->Links.SetPresent(true);
  }
}

// How a method takes its answer; Out is what the method returns.
namespace answer {

template <class T>
struct Decoded {
  using Out = Result<T>;
  static Out Receive(Doer& doer, const Context& ctx, http::Request request, Response* response) {
    return DoInto<T>(doer, ctx, std::move(request), response);
  }
};

template <class List>
struct DecodedIntoEmpty {
  using Out = Result<List>;
  static Out Receive(Doer& doer, const Context& ctx, http::Request request, Response* response) {
    return DoInto<List>(doer, ctx, std::move(request), response, List::Empty());
  }
};

struct Nothing {
  using Out = Status;
  static Out Receive(Doer& doer, const Context& ctx, http::Request request, Response* response) {
    return doer.Do(ctx, std::move(request), {}, response);
  }
};

template <class Envelope>
struct Page {
  using Out = Result<Envelope>;
  static Out Receive(Doer& doer, const Context& ctx, http::Request request, Response* response) {
    auto page = DoInto<Envelope>(doer, ctx, std::move(request), response);
    if (page) CopyLinks(*page, response);
    return page;
  }
};

template <class Envelope>
struct Results {
  using Out = Result<decltype(Envelope::Results)>;
  static Out Receive(Doer& doer, const Context& ctx, http::Request request, Response* response) {
    auto page = Page<Envelope>::Receive(doer, ctx, std::move(request), response);
    if (!page) return Fail(page.error());
    return std::move(page->Results);
  }
};

}  // namespace answer

// The option record and the request record of one call, when it has them.
struct CallInput {
  std::optional<wire::Ref> query;
  std::optional<wire::Ref> body;
  // Lets a handed-over request record go once the body is encoded.
  std::function<void()> release;
};

// A JSON call on a finished path (an error in making it ends the call),
// whose answer is taken as Answer says.
template <class Answer>
typename Answer::Out Call(RequestDoer& doer, const Context& ctx, std::string_view verb,
                          const Result<std::string>& path, const std::optional<wire::Ref>& body,
                          Response* response, const std::function<void()>& release = {}) {
  if (!path) return Fail(path.error());
  auto request = doer.NewRequest(ctx, verb, *path, body);
  if (release) release();
  if (!request) return Fail(request.error());
  return Answer::Receive(doer, ctx, std::move(*request), response);
}

// The call of a row: the format filled from the path arguments, then the query.
template <class Answer>
typename Answer::Out Call(RequestDoer& doer, const Context& ctx, std::string_view verb, std::string_view format,
                          std::initializer_list<PathArg> segments, const CallInput& input, Response* response) {
  return Call<Answer>(doer, ctx, verb, WithQuery(Path(format, segments), input.query), input.body, response,
                      input.release);
}

// A download: a gzip GET of a finished path whose 2xx body is copied into out
// unchanged. On any failure the error comes back alone (*response untouched);
// bytes already written stay in out, for the caller to discard.
Status Download(GZipRequestDoer& doer, const Context& ctx, const Result<std::string>& path, ByteSink& out,
                Response* response);

}  // namespace tessocli::tesseracirra

// ---- preprocessor helpers ------------------------------------------------------

#define TESSOCLI_SERVICE_PP_CAT(a, b) TESSOCLI_SERVICE_PP_CAT_(a, b)
#define TESSOCLI_SERVICE_PP_CAT_(a, b) a##b
#define TESSOCLI_SERVICE_PP_UNPAREN(...) __VA_ARGS__
#define TESSOCLI_SERVICE_PP_LEADING_COMMA(...) __VA_OPT__(, ) __VA_ARGS__
#define TESSOCLI_SERVICE_PP_PARENS ()

// Rescans its argument 4^4 times: enough for 256 list items.
#define TESSOCLI_SERVICE_PP_EXPAND(...) \
  TESSOCLI_SERVICE_PP_EXPAND3(TESSOCLI_SERVICE_PP_EXPAND3(TESSOCLI_SERVICE_PP_EXPAND3(TESSOCLI_SERVICE_PP_EXPAND3(__VA_ARGS__))))
#define TESSOCLI_SERVICE_PP_EXPAND3(...) \
  TESSOCLI_SERVICE_PP_EXPAND2(TESSOCLI_SERVICE_PP_EXPAND2(TESSOCLI_SERVICE_PP_EXPAND2(TESSOCLI_SERVICE_PP_EXPAND2(__VA_ARGS__))))
#define TESSOCLI_SERVICE_PP_EXPAND2(...) \
  TESSOCLI_SERVICE_PP_EXPAND1(TESSOCLI_SERVICE_PP_EXPAND1(TESSOCLI_SERVICE_PP_EXPAND1(TESSOCLI_SERVICE_PP_EXPAND1(__VA_ARGS__))))
#define TESSOCLI_SERVICE_PP_EXPAND1(...) __VA_ARGS__

// prefix##item for every item: Set(groupId) with prefix P_ becomes P_Set(groupId).
#define TESSOCLI_SERVICE_PP_FOR_EACH(prefix, ...) \
  __VA_OPT__(TESSOCLI_SERVICE_PP_EXPAND(TESSOCLI_SERVICE_PP_FOR_EACH_STEP(prefix, __VA_ARGS__)))
#define TESSOCLI_SERVICE_PP_FOR_EACH_STEP(prefix, item, ...) \
  prefix##item __VA_OPT__(TESSOCLI_SERVICE_PP_FOR_EACH_AGAIN TESSOCLI_SERVICE_PP_PARENS(prefix, __VA_ARGS__))
#define TESSOCLI_SERVICE_PP_FOR_EACH_AGAIN() TESSOCLI_SERVICE_PP_FOR_EACH_STEP

// Every argument of a row through the macros of one use (prefix).
#define TESSOCLI_SERVICE_EACH(prefix, Arguments) \
  TESSOCLI_SERVICE_EACH_(prefix, TESSOCLI_SERVICE_PP_UNPAREN Arguments)
#define TESSOCLI_SERVICE_EACH_(prefix, ...) TESSOCLI_SERVICE_PP_FOR_EACH(prefix, __VA_ARGS__)

// ---- the argument kinds, one macro per use ------------------------------------------

// The method's parameter.
#define TESSOCLI_SERVICE_PARAM_Set(name) , std::string_view name
#define TESSOCLI_SERVICE_PARAM_Checked(name, reason) , std::string_view name
#define TESSOCLI_SERVICE_PARAM_AsIs(name) , std::string_view name
#define TESSOCLI_SERVICE_PARAM_Query(Type, name) , const Type* name
#define TESSOCLI_SERVICE_PARAM_Body(Type, name) , const Type* name
#define TESSOCLI_SERVICE_PARAM_CheckedBody(Type, name, reason) , const Type* name
#define TESSOCLI_SERVICE_PARAM_NullableBody(Type, name) , const Type* name
#define TESSOCLI_SERVICE_PARAM_TakenBody(Type, name, reason) , std::optional<Type> name
#define TESSOCLI_SERVICE_PARAM_TakenNullableBody(Type, name) , std::optional<Type> name

// The argument's check.
#define TESSOCLI_SERVICE_REFUSE(name, reason) \
  return ::tessocli::Fail(::tessocli::tesseracirra::NewArgError(#name, reason));
#define TESSOCLI_SERVICE_CHECK_Set(name) \
  if (name.empty()) TESSOCLI_SERVICE_REFUSE(name, "must be set")
#define TESSOCLI_SERVICE_CHECK_Checked(name, reason) \
  if (name.empty()) TESSOCLI_SERVICE_REFUSE(name, reason)
#define TESSOCLI_SERVICE_CHECK_AsIs(name)
#define TESSOCLI_SERVICE_CHECK_Query(Type, name)
#define TESSOCLI_SERVICE_CHECK_Body(Type, name) \
  if (name == nullptr) TESSOCLI_SERVICE_REFUSE(name, "cannot be nil")
#define TESSOCLI_SERVICE_CHECK_CheckedBody(Type, name, reason) \
  if (name == nullptr) TESSOCLI_SERVICE_REFUSE(name, reason)
#define TESSOCLI_SERVICE_CHECK_NullableBody(Type, name)
#define TESSOCLI_SERVICE_CHECK_TakenBody(Type, name, reason) \
  if (!name) TESSOCLI_SERVICE_REFUSE(name, reason)
#define TESSOCLI_SERVICE_CHECK_TakenNullableBody(Type, name)

// The argument's place in the path.
#define TESSOCLI_SERVICE_SEGMENT_Set(name) ::tessocli::tesseracirra::PathArg{#name, name},
#define TESSOCLI_SERVICE_SEGMENT_Checked(name, reason) ::tessocli::tesseracirra::PathArg{#name, name},
#define TESSOCLI_SERVICE_SEGMENT_AsIs(name) ::tessocli::tesseracirra::PathArg{#name, name},
#define TESSOCLI_SERVICE_SEGMENT_Query(Type, name)
#define TESSOCLI_SERVICE_SEGMENT_Body(Type, name)
#define TESSOCLI_SERVICE_SEGMENT_CheckedBody(Type, name, reason)
#define TESSOCLI_SERVICE_SEGMENT_NullableBody(Type, name)
#define TESSOCLI_SERVICE_SEGMENT_TakenBody(Type, name, reason)
#define TESSOCLI_SERVICE_SEGMENT_TakenNullableBody(Type, name)

// How many path segments the argument fills: one or none.
#define TESSOCLI_SERVICE_COUNT_Set(name) +1
#define TESSOCLI_SERVICE_COUNT_Checked(name, reason) +1
#define TESSOCLI_SERVICE_COUNT_AsIs(name) +1
#define TESSOCLI_SERVICE_COUNT_Query(Type, name)
#define TESSOCLI_SERVICE_COUNT_Body(Type, name)
#define TESSOCLI_SERVICE_COUNT_CheckedBody(Type, name, reason)
#define TESSOCLI_SERVICE_COUNT_NullableBody(Type, name)
#define TESSOCLI_SERVICE_COUNT_TakenBody(Type, name, reason)
#define TESSOCLI_SERVICE_COUNT_TakenNullableBody(Type, name)

// The argument's place in the request: query or body.
#define TESSOCLI_SERVICE_INPUT_Set(name)
#define TESSOCLI_SERVICE_INPUT_Checked(name, reason)
#define TESSOCLI_SERVICE_INPUT_AsIs(name)
#define TESSOCLI_SERVICE_INPUT_Query(Type, name) input.query = ::tessocli::wire::RefOf(name);
#define TESSOCLI_SERVICE_INPUT_Body(Type, name) input.body = ::tessocli::wire::RefOf(*name);
#define TESSOCLI_SERVICE_INPUT_CheckedBody(Type, name, reason) input.body = ::tessocli::wire::RefOf(*name);
#define TESSOCLI_SERVICE_INPUT_NullableBody(Type, name) input.body = ::tessocli::wire::RefOf(name);
#define TESSOCLI_SERVICE_INPUT_TakenBody(Type, name, reason) TESSOCLI_SERVICE_INPUT_TakenNullableBody(Type, name)
#define TESSOCLI_SERVICE_INPUT_TakenNullableBody(Type, name)                                \
  input.body = ::tessocli::wire::RefOf(name ? &*name : static_cast<const Type*>(nullptr)); \
  input.release = [&name] { name.reset(); };

// ---- the rows -------------------------------------------------------------------

#define TESSOCLI_SERVICE(Service, Doer) \
  TESSOCLI_SERVICE_PP_CAT(TESSOCLI_SERVICE_BEGIN_, TESSOCLI_SERVICE_ROWS)(Service, Doer)
#define TESSOCLI_SERVICE_METHOD(Service, Method, Verb, Format, Arguments, Answer)  \
  TESSOCLI_SERVICE_PP_CAT(TESSOCLI_SERVICE_METHOD_, TESSOCLI_SERVICE_ROWS)         \
  (Service, Method, Verb, Format, Arguments, Answer)
#define TESSOCLI_SERVICE_OWN(Service, Out, Method, Parameters) \
  TESSOCLI_SERVICE_PP_CAT(TESSOCLI_SERVICE_OWN_, TESSOCLI_SERVICE_ROWS)(Service, Out, Method, Parameters)
#define TESSOCLI_SERVICE_END(Service) TESSOCLI_SERVICE_PP_CAT(TESSOCLI_SERVICE_END_, TESSOCLI_SERVICE_ROWS)(Service)

#define TESSOCLI_SERVICE_OUT(Answer) ::tessocli::tesseracirra::answer::Answer::Out
#define TESSOCLI_SERVICE_RESPONSE ::tessocli::tesseracirra::Response* response

// DECLARE: the classes and every method's declaration.
#define TESSOCLI_SERVICE_BEGIN_DECLARE(Service, Doer)                                \
  class Service {                                                                    \
   public:                                                                           \
    explicit Service(::tessocli::tesseracirra::Doer* client) : Client(client) {}     \
    ::tessocli::tesseracirra::Doer* Client;
#define TESSOCLI_SERVICE_METHOD_DECLARE(Service, Method, Verb, Format, Arguments, Answer)             \
  TESSOCLI_SERVICE_OUT(Answer)                                                                         \
  Method(const ::tessocli::Context& ctx TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_PARAM_, Arguments), \
         TESSOCLI_SERVICE_RESPONSE = nullptr);
#define TESSOCLI_SERVICE_OWN_DECLARE(Service, Out, Method, Parameters) \
  Out Method(const ::tessocli::Context& ctx TESSOCLI_SERVICE_PP_LEADING_COMMA Parameters, \
             TESSOCLI_SERVICE_RESPONSE = nullptr);
#define TESSOCLI_SERVICE_END_DECLARE(Service) \
  }                                           \
  ;                                           \
  using Service##Op = Service;

// DEFINE: the body of every method of the usual shape.
#define TESSOCLI_SERVICE_BEGIN_DEFINE(Service, Doer)
#define TESSOCLI_SERVICE_METHOD_DEFINE(Service, Method, Verb, Format, Arguments, Answer)                         \
  TESSOCLI_SERVICE_OUT(Answer)                                                                                    \
  Service::Method(const ::tessocli::Context& ctx TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_PARAM_, Arguments),    \
                  TESSOCLI_SERVICE_RESPONSE) {                                                                  \
    static_assert(::tessocli::tesseracirra::Placeholders(Format) ==                                             \
                      0 TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_COUNT_, Arguments),                              \
                  "the path of " #Service "::" #Method " needs one \"{}\" per path argument (Set, Checked, AsIs)"); \
    TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_CHECK_, Arguments)                                                   \
    [[maybe_unused]] ::tessocli::tesseracirra::CallInput input;                                                 \
    TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_INPUT_, Arguments)                                                   \
    return ::tessocli::tesseracirra::Call<::tessocli::tesseracirra::answer::Answer>(                            \
        *Client, ctx, Verb, Format, {TESSOCLI_SERVICE_EACH(TESSOCLI_SERVICE_SEGMENT_, Arguments)}, input, response); \
  }
#define TESSOCLI_SERVICE_OWN_DEFINE(Service, Out, Method, Parameters)
#define TESSOCLI_SERVICE_END_DEFINE(Service)
