#pragma once
// General categories of Unicode code points, for "\p{..}" in patterns.

#include <cstdint>

namespace tessocli::jsonpath {

enum class Category : std::uint8_t {
  Cn, Lu, Ll, Lt, Lm, Lo, Mn, Mc, Me, Nd, Nl, No, Pc, Pd, Ps, Pe, Pi, Pf, Po,
  Zs, Zl, Zp, Sm, Sc, Sk, So, Cc, Cf, Cs, Co,
};

// Unassigned code points (and values beyond U+10FFFF) are Cn.
Category CategoryOf(char32_t code_point);

}  // namespace tessocli::jsonpath
