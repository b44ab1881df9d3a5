#include "platform/resources/EnumNames.h"
#include "platform/scene/AsyncOperation.h"

// The names content files use for the scene module's enums.

namespace Platform {

void DescribeEnum(EnumNames<ThreadPriority>& aNames) {
    aNames.Type("ThreadPriority")
        .Value("Low", ThreadPriority::Low)
        .Value("BelowNormal", ThreadPriority::BelowNormal)
        .Value("Normal", ThreadPriority::Normal)
        .Value("High", ThreadPriority::High);
}

}  // namespace Platform
