#pragma once
// SHA-256 as libcrypto declares it (see evp.h for why this stand-in exists).
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SHA256_DIGEST_LENGTH 32

/// The SHA-256 digest of the `n` bytes at `d` into `md` (32 bytes); returns `md`.
unsigned char* SHA256(const unsigned char* d, size_t n, unsigned char* md);

#ifdef __cplusplus
}
#endif
