// The four web addresses the suite shows, opens or prints; fixed when the program is built.
#pragma once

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

}  // namespace vantor
