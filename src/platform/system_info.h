#pragma once

// What the game may ask of the system it runs on: which kind of platform it is, its phone OS version, whether
// this is a development build. Code that behaves differently on a phone asks here, so the desktop answers once.

namespace zirra {

enum class RuntimePlatform { Desktop, DesktopEditor, Android, IPhone };

RuntimePlatform CurrentPlatform();
// The Android SDK level, 0 anywhere else.
int AndroidSdkLevel();
// Whether the system allows posting notifications without asking (always, below Android 13 and off Android).
bool NotificationsPermitted();
// Asks the player for the notification permission where the system needs it; the answer is not awaited.
void RequestNotificationPermission();
bool IsDevelopmentBuild();

}  // namespace zirra
