#include <gtest/gtest.h>

#include "game/scripts/MusicMode/md5_hash.h"

namespace MX::Scripts::MusicMode {
namespace {

TEST(MD5Hash, GivesTheDigestOfTheTitleInLowercaseHex) {
    struct Case {
        const char* title;
        const char* digest;
    };
    // RFC 1321's test suite, and a title with a character outside ASCII (its UTF-8 bytes).
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"Caf\u00e9 del Mar", "dc18c660f7096f0ea66c13d68a1b106b"},
    };
    for (const Case& c : cases) EXPECT_EQ(MD5Hash(c.title), c.digest) << c.title;
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
