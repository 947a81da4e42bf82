#pragma once
// HMAC as libcrypto declares it (see evp.h for why this stand-in exists).
#include <openssl/evp.h>

#ifdef __cplusplus
extern "C" {
#endif

/// The HMAC of `d` under `key` with digest `md` into `out` (its length into `out_len`); `out`, or
/// null when `md` is not SHA-256.
unsigned char* HMAC(const EVP_MD* md, const void* key, int key_len, const unsigned char* d, size_t n,
                    unsigned char* out, unsigned int* out_len);

#ifdef __cplusplus
}
#endif
