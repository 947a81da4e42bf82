#pragma once
// Random bytes as libcrypto declares them (see evp.h for why this stand-in exists).
#ifdef __cplusplus
extern "C" {
#endif

/// Fills `buf` with `num` bytes from the system's secure source (the browser's crypto); 1 on success,
/// 0 when the source fails or `num` is negative.
int RAND_bytes(unsigned char* buf, int num);

#ifdef __cplusplus
}
#endif
