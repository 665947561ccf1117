// libcurl and its thirty-odd dependencies (TLS, Kerberos, LDAP, compression,
// IDN...) are opened on the first request instead of at every start; see
// lazy_library.h.

#include <curl/curl.h>

#include <cstdarg>

#include "cmd/tessocli/lazy_library.h"

namespace {

void* Curl() {
  static void* const handle = tessocli::lazy::Open("libcurl.so.4");
  return handle;
}

// Option setters take one value whose type follows from the option's range.
template <class Function, class Handle, class Option>
auto ForwardOption(Function real, Handle handle, Option option, va_list values) {
  // Options below CURLOPTTYPE_OBJECTPOINT are the long options, so CURLOPT_VERBOSE, in that range,
  // has its one argument read as a long.
  if (option < CURLOPTTYPE_OBJECTPOINT) return real(handle, option, va_arg(values, long));
  // Offsets (curl_off_t) lie from CURLOPTTYPE_OFF_T up to CURLOPTTYPE_BLOB; every other option
  // falls through to the pointer read below.
  if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    return real(handle, option, va_arg(values, curl_off_t));
  }
  return real(handle, option, va_arg(values, void*));
}

}  // namespace

#define TESSOCLI_REAL(name) \
  static const auto real = tessocli::lazy::Resolve<decltype(&::name)>(Curl(), #name)

extern "C" {

CURLcode curl_global_init(long flags) {
  TESSOCLI_REAL(curl_global_init);
  return real(flags);
}

CURL* curl_easy_init(void) {
  TESSOCLI_REAL(curl_easy_init);
  return real();
}

void curl_easy_cleanup(CURL* handle) {
  TESSOCLI_REAL(curl_easy_cleanup);
  real(handle);
}

// A va_list cannot be handed on to the variadic real function, so ForwardOption reads the one
// argument by its option's type and passes it on alone.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  TESSOCLI_REAL(curl_easy_setopt);
  va_list values;
  va_start(values, option);
  CURLcode result = ForwardOption(real, handle, option, values);
  va_end(values);
  return result;
}

// Every info out-parameter is a pointer, so the one argument is always passed on as void*.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  TESSOCLI_REAL(curl_easy_getinfo);
  va_list values;
  va_start(values, info);
  CURLcode result = real(handle, info, va_arg(values, void*));
  va_end(values);
  return result;
}

CURLcode curl_easy_pause(CURL* handle, int bitmask) {
  TESSOCLI_REAL(curl_easy_pause);
  return real(handle, bitmask);
}

const char* curl_easy_strerror(CURLcode code) {
  TESSOCLI_REAL(curl_easy_strerror);
  return real(code);
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text) {
  TESSOCLI_REAL(curl_slist_append);
  return real(list, text);
}

void curl_slist_free_all(struct curl_slist* list) {
  TESSOCLI_REAL(curl_slist_free_all);
  real(list);
}

CURLM* curl_multi_init(void) {
  TESSOCLI_REAL(curl_multi_init);
  return real();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  TESSOCLI_REAL(curl_multi_cleanup);
  return real(multi);
}

// Multi options use the same type ranges as the easy options, so ForwardOption reads their
// argument the same way.
CURLMcode curl_multi_setopt(CURLM* multi, CURLMoption option, ...) {
  TESSOCLI_REAL(curl_multi_setopt);
  va_list values;
  va_start(values, option);
  CURLMcode result = ForwardOption(real, multi, option, values);
  va_end(values);
  return result;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  TESSOCLI_REAL(curl_multi_add_handle);
  return real(multi, handle);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  TESSOCLI_REAL(curl_multi_remove_handle);
  return real(multi, handle);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  TESSOCLI_REAL(curl_multi_perform);
  return real(multi, running);
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds,
                          int timeout_ms, int* ret) {
  TESSOCLI_REAL(curl_multi_poll);
  return real(multi, extra_fds, extra_nfds, timeout_ms, ret);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* msgs_in_queue) {
  TESSOCLI_REAL(curl_multi_info_read);
  return real(multi, msgs_in_queue);
}

CURLU* curl_url(void) {
  TESSOCLI_REAL(curl_url);
  return real();
}

void curl_url_cleanup(CURLU* handle) {
  TESSOCLI_REAL(curl_url_cleanup);
  real(handle);
}

CURLUcode curl_url_set(CURLU* handle, CURLUPart what, const char* part, unsigned int flags) {
  TESSOCLI_REAL(curl_url_set);
  return real(handle, what, part, flags);
}

CURLUcode curl_url_get(CURLU* handle, CURLUPart what, char** part, unsigned int flags) {
  TESSOCLI_REAL(curl_url_get);
  return real(handle, what, part, flags);
}

// Frees memory that libcurl handed out, such as the text curl_url_get returns, through the library
// that allocated it.
void curl_free(void* pointer) {
  TESSOCLI_REAL(curl_free);
  real(pointer);
}

}  // extern "C"

#undef TESSOCLI_REAL
