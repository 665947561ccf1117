// OpenSSL's libraries are opened on first use (a TLS connection, a digest
// hash) instead of at every start; see lazy_library.h.

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "cmd/tessocli/lazy_library.h"

namespace {

void* Crypto() {
  static void* const handle = tessocli::lazy::Open("libcrypto.so.3");
  return handle;
}

// libssl is opened on its own, and only SSL_CTX_set_cert_store below resolves in it, so a digest
// or an encoding never opens it.
void* Ssl() {
  static void* const handle = tessocli::lazy::Open("libssl.so.3");
  return handle;
}

}  // namespace

#define TESSOCLI_REAL(library, name) \
  static const auto real = tessocli::lazy::Resolve<decltype(&::name)>(library(), #name)

extern "C" {

void SSL_CTX_set_cert_store(SSL_CTX* context, X509_STORE* store) {
  TESSOCLI_REAL(Ssl, SSL_CTX_set_cert_store);
  real(context, store);
}

int BIO_free(BIO* bio) {
  TESSOCLI_REAL(Crypto, BIO_free);
  return real(bio);
}

BIO* BIO_new_mem_buf(const void* buffer, int length) {
  TESSOCLI_REAL(Crypto, BIO_new_mem_buf);
  return real(buffer, length);
}

void CRYPTO_free(void* pointer, const char* file, int line) {
  TESSOCLI_REAL(Crypto, CRYPTO_free);
  real(pointer, file, line);
}

void ERR_clear_error(void) {
  TESSOCLI_REAL(Crypto, ERR_clear_error);
  real();
}

// The plain hash functions are deprecated but still the cheapest first use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int MD5_Init(MD5_CTX* context) {
  // Each hash's Init, Update and Final resolve separately: the first Init opens libcrypto, and the
  // first Update and Final then only look up their own symbol.
  TESSOCLI_REAL(Crypto, MD5_Init);
  return real(context);
}

int MD5_Update(MD5_CTX* context, const void* data, size_t length) {
  TESSOCLI_REAL(Crypto, MD5_Update);
  return real(context, data, length);
}

int MD5_Final(unsigned char* digest, MD5_CTX* context) {
  TESSOCLI_REAL(Crypto, MD5_Final);
  return real(digest, context);
}

int SHA256_Init(SHA256_CTX* context) {
  TESSOCLI_REAL(Crypto, SHA256_Init);
  return real(context);
}

int SHA256_Update(SHA256_CTX* context, const void* data, size_t length) {
  TESSOCLI_REAL(Crypto, SHA256_Update);
  return real(context, data, length);
}

int SHA256_Final(unsigned char* digest, SHA256_CTX* context) {
  TESSOCLI_REAL(Crypto, SHA256_Final);
  return real(digest, context);
}
#pragma GCC diagnostic pop

int PEM_read_bio(BIO* bio, char** name, char** header, unsigned char** data, long* length) {
  TESSOCLI_REAL(Crypto, PEM_read_bio);
  return real(bio, name, header, data, length);
}

int X509_STORE_add_cert(X509_STORE* store, X509* certificate) {
  TESSOCLI_REAL(Crypto, X509_STORE_add_cert);
  return real(store, certificate);
}

X509_STORE* X509_STORE_new(void) {
  TESSOCLI_REAL(Crypto, X509_STORE_new);
  return real();
}

void X509_free(X509* certificate) {
  TESSOCLI_REAL(Crypto, X509_free);
  real(certificate);
}

X509* d2i_X509(X509** out, const unsigned char** in, long length) {
  TESSOCLI_REAL(Crypto, d2i_X509);
  return real(out, in, length);
}

// Errors, encodings, digests and key derivation of the digest and SCRAM code.
unsigned long ERR_get_error(void) {
  // ERR_get_error takes the oldest queued error code, which ERR_error_string_n then writes as text
  // into a buffer of the given length.
  TESSOCLI_REAL(Crypto, ERR_get_error);
  return real();
}

void ERR_error_string_n(unsigned long error, char* buffer, size_t length) {
  TESSOCLI_REAL(Crypto, ERR_error_string_n);
  real(error, buffer, length);
}

// Base64 in whole blocks; the returned int is the count of bytes written, or -1 when the input
// cannot be decoded.
int EVP_DecodeBlock(unsigned char* to, const unsigned char* from, int length) {
  TESSOCLI_REAL(Crypto, EVP_DecodeBlock);
  return real(to, from, length);
}

int EVP_EncodeBlock(unsigned char* to, const unsigned char* from, int length) {
  TESSOCLI_REAL(Crypto, EVP_EncodeBlock);
  return real(to, from, length);
}

int EVP_Digest(const void* data, size_t count, unsigned char* digest, unsigned int* size, const EVP_MD* type,
               ENGINE* engine) {
  TESSOCLI_REAL(Crypto, EVP_Digest);
  return real(data, count, digest, size, type, engine);
}

int EVP_MD_get_size(const EVP_MD* md) {
  TESSOCLI_REAL(Crypto, EVP_MD_get_size);
  return real(md);
}

// EVP_md5, EVP_sha1 and EVP_sha256 each return a digest descriptor, the kind EVP_Digest, HMAC and
// PKCS5_PBKDF2_HMAC take as their digest argument.
const EVP_MD* EVP_md5(void) {
  TESSOCLI_REAL(Crypto, EVP_md5);
  return real();
}

const EVP_MD* EVP_sha1(void) {
  TESSOCLI_REAL(Crypto, EVP_sha1);
  return real();
}

const EVP_MD* EVP_sha256(void) {
  TESSOCLI_REAL(Crypto, EVP_sha256);
  return real();
}

unsigned char* HMAC(const EVP_MD* md, const void* key, int key_length, const unsigned char* data, size_t data_length,
                    unsigned char* out, unsigned int* out_length) {
  TESSOCLI_REAL(Crypto, HMAC);
  return real(md, key, key_length, data, data_length, out, out_length);
}

// Wipes key material in a way the compiler does not drop, unlike a plain memset on a buffer that
// is about to be freed.
void OPENSSL_cleanse(void* pointer, size_t length) {
  TESSOCLI_REAL(Crypto, OPENSSL_cleanse);
  real(pointer, length);
}

// Derives key_length bytes into out from the password and salt, running HMAC with the given digest
// for the given number of iterations.
int PKCS5_PBKDF2_HMAC(const char* password, int password_length, const unsigned char* salt, int salt_length,
                      int iterations, const EVP_MD* digest, int key_length, unsigned char* out) {
  TESSOCLI_REAL(Crypto, PKCS5_PBKDF2_HMAC);
  return real(password, password_length, salt, salt_length, iterations, digest, key_length, out);
}

}  // extern "C"

#undef TESSOCLI_REAL
