/*
 * Supplies the language name as the constant "English".
 */
#include "template/ui/leaderboard/DeviceLanguage.h"

namespace Tovrik {

std::string DeviceLanguage() {
    return "English";
}

}  // namespace Tovrik
