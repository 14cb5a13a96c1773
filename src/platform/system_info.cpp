#include "platform/system_info.h"

namespace zirra {

// This build runs in a desktop window, which has none of a phone's permissions.
RuntimePlatform CurrentPlatform() {
    return RuntimePlatform::Desktop;
}
int AndroidSdkLevel() {
    return 0;
}
bool NotificationsPermitted() {
    return true;
}
void RequestNotificationPermission() {}

bool IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace zirra
