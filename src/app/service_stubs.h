#pragma once

// Services the service layer declares and leaves empty: cloud analytics, remote settings, leaderboards, remote
// configuration and user tracking. The hub talks to the real services itself.

namespace zirra {

struct TVM_CloudAnalyticsManager {};
struct TVM_CloudRemoteService {};
struct TVM_LeaderboardManager {};
struct TVM_RemoteConfigSystem {};
struct TVM_UserTrackingSystem {};

}  // namespace zirra
