#pragma once
// The web build's stand-in for the few libcrypto calls the game makes (HMAC-SHA-256 and random
// bytes): a browser has no libcrypto, and building all of OpenSSL for two functions would double the
// library build. The signatures are libcrypto's, so the game's code is the same on every build.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EVP_MAX_MD_SIZE 64

typedef struct evp_md_st EVP_MD;

/// SHA-256, the one digest the stand-in offers.
const EVP_MD* EVP_sha256(void);

#ifdef __cplusplus
}
#endif
