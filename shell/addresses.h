// The four web addresses the suite shows, opens or prints, and the rule they passed; fixed when
// the program is built.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantor {

struct AddressSettings {
    std::string_view makerBlog;
    std::string_view guildCafeShown;
    std::string_view guildCafe;
    std::string_view monsterLevelArticle;
};

// The values this build was configured with.
AddressSettings builtInAddresses();

// The rule of cmake/VantorWebAddress.cmake, byte for byte as the build applied it to the
// settings: a regular expression in the part of ECMAScript that CMake reads alike, and the
// longest address it allows.
struct WebAddressRule {
    std::string_view pattern;
    std::size_t maxLength;
};
WebAddressRule builtInWebAddressRule();

}  // namespace vantor
