// The web build's libcrypto stand-in, compiled for this machine: SHA-256 against the FIPS 180
// examples, HMAC-SHA-256 against the RFC 4231 test cases, and the random bytes' contract.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }
bytes repeat(unsigned char byte, std::size_t n) { return bytes(n, byte); }

// Writes two lowercase digits a byte, the leading zero kept, so n bytes give 2n characters and
// compare directly with the expected strings: 0x0b becomes "0b".
std::string hex(const unsigned char* p, std::size_t n) {
  std::string out;
  // Room for two digits and the null that snprintf adds; a two-byte buffer would lose the second
  // digit.
  char two[3];
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02x", p[i]);
    out += two;
  }
  return out;
}

struct digest_case {
  const char* name;
  bytes message;
  const char* digest;
};

TEST(WebCryptoStandIn, Sha256GivesTheFips180Digests) {
  const std::vector<digest_case> cases = {
      {"one block", text("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      // 448 bits: the length no longer fits the first block, so the padding takes a second.
      {"two blocks", text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"896 bits",
       text("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
            "nopqrstu"),
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {"a million a", repeat('a', 1000000), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    unsigned char md[SHA256_DIGEST_LENGTH];
    // Both sides are pointers here: the call must return the very buffer it was given. The
    // digest's bytes are checked separately below. For the empty message data() may be null, which
    // has to be accepted with a length of zero.
    EXPECT_EQ(SHA256(c.message.data(), c.message.size(), md), md) << c.name;
    EXPECT_EQ(hex(md, sizeof md), c.digest) << c.name;
  }
}

struct mac_case {
  const char* name;
  bytes key;
  bytes data;
  const char* mac;  // RFC 4231 truncates test case 5's to its first 128 bits
};

TEST(WebCryptoStandIn, HmacSha256GivesTheRfc4231Macs) {
  bytes key_1_to_25(25);
  // The key's bytes count up from 0x01 at index 0 to 0x19 at index 24.
  for (int i = 0; i < 25; ++i) key_1_to_25[i] = static_cast<unsigned char>(i + 1);
  const std::vector<mac_case> cases = {
      {"1", repeat(0x0b, 20), text("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"2: key shorter than the digest", text("Jefe"), text("what do ya want for nothing?"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"3", repeat(0xaa, 20), repeat(0xdd, 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {"4", key_1_to_25, repeat(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {"5: truncated", repeat(0x0c, 20), text("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b"},
      {"6: key longer than a block", repeat(0xaa, 131), text("Test Using Larger Than Block-Size Key - Hash Key First"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {"7: key and data longer than a block", repeat(0xaa, 131),
       text("This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
            "be hashed before being used by the HMAC algorithm."),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const auto& c : cases) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    // Starts at zero, so the check for 32 below passes only when HMAC has stored the length
    // itself.
    unsigned int length = 0;
    EXPECT_EQ(HMAC(EVP_sha256(), c.key.data(), static_cast<int>(c.key.size()), c.data.data(), c.data.size(), mac,
                   &length),
              mac)
        << c.name;
    EXPECT_EQ(length, 32u) << c.name;
    const std::string want = c.mac;
    // The expected string sets how much is compared. Case 5 has 32 digits, so the first 16 bytes
    // count; the others have 64 digits and cover all 32 bytes.
    EXPECT_EQ(hex(mac, want.size() / 2), want) << c.name;
  }
}

// A refusal is a null return. Each call has one bad argument and is otherwise well formed, so the
// null can be put down to that argument. The length pointer may be null too, as in OpenSSL.
TEST(WebCryptoStandIn, HmacRefusesWhatItCannotDo) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  const bytes data = text("x");
  EXPECT_EQ(HMAC(nullptr, "k", 1, data.data(), data.size(), mac, nullptr), nullptr) << "no digest";
  EXPECT_EQ(HMAC(EVP_sha256(), "k", -1, data.data(), data.size(), mac, nullptr), nullptr) << "a negative key length";
}

TEST(WebCryptoStandIn, RandomBytesFillLongBuffersAndRefuseNegativeCounts) {
  // Longer than the 256 bytes the system hands out a call.
  bytes a(1000, 0), b(1000, 0);
  // An ASSERT and not an EXPECT: after a failed fill the comparisons below would say nothing about
  // randomness.
  ASSERT_EQ(RAND_bytes(a.data(), static_cast<int>(a.size())), 1);
  ASSERT_EQ(RAND_bytes(b.data(), static_cast<int>(b.size())), 1);
  // Two independent fills of 1000 bytes agree with a chance of 1 in 2 to the 8000th, so equality
  // means the generator repeats itself.
  EXPECT_NE(a, b);
  // Each 256-byte stretch was written, the last, short one too.
  for (std::size_t from = 0; from < a.size(); from += 256) {
    // The stretches start at 0, 256, 512 and 768. The min cuts the last one at 1000, which leaves
    // it 232 bytes and keeps the iterator inside the vector.
    const auto to = a.begin() + static_cast<long>(std::min(from + 256, a.size()));
    // The buffer began as zeros, and even 232 random bytes are practically never all zero, so one
    // nonzero byte is enough to show that the stretch was written.
    EXPECT_TRUE(std::any_of(a.begin() + static_cast<long>(from), to, [](unsigned char v) { return v != 0; }))
        << "bytes " << from << " on are all zero";
  }
  unsigned char untouched[4] = {};
  // Asking for nothing succeeds with 1, while a negative count fails with 0.
  EXPECT_EQ(RAND_bytes(untouched, 0), 1);
  EXPECT_EQ(RAND_bytes(untouched, -1), 0);
}

}  // namespace
