#pragma once

namespace corvane {

class AppContext;
class BackendService;

// Connects the backend service to the App context: every user data a backend reports gets a
// CloudSaveLoadedTemporaryAdapter over `app` (which must outlive the service's backend).
void UseCloudSaveLoadedAdapters(BackendService& service, AppContext& app);

}  // namespace corvane
