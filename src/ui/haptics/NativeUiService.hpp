#pragma once

namespace corvane {

// The device's native UI. It offers nothing on this platform yet; start-up makes it so that code written for
// the native dialogs finds its instance.
class NativeUiService {
public:
    // The service of this run: made by InitNativeUiSystem; the static reset clears it.
    static NativeUiService* Instance;
    static void Create();
    static void StaticReload();
};

}  // namespace corvane
