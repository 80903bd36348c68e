#pragma once

#include "services/userdata/LocalUserData.hpp"

namespace engine {
class PlayerPrefsStore;
}

namespace corvane {

// The game's user data: integer and float reads first turn a number that an earlier version stored as
// text into a stored number (once per path, saved at once). Text that is no number is logged, left as it
// is, and the read yields the registered default without writing.
class QorUserData : public LocalUserData {
public:
    // `rawStore` is the platform store the legacy text is read from (the device store when null).
    explicit QorUserData(IPlayerPrefs& prefs, const IAppConfig* appConfig = nullptr,
                         engine::PlayerPrefsStore* rawStore = nullptr);

    int32_t GetInt(std::string_view path) override;
    float GetFloat(std::string_view path) override;

    // The decimal separator of the device's number format (the current locale's at construction).
    void SetDeviceDecimalSeparator(char separator) { deviceDecimalSeparator_ = separator; }

private:
    engine::PlayerPrefsStore& RawStore() const;

    engine::PlayerPrefsStore* rawStore_;
    char deviceDecimalSeparator_;
};

}  // namespace corvane
