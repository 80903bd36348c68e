#pragma once

#include "services/prefs/IBoolPlayerPrefs.hpp"
#include "services/prefs/IFloatPlayerPrefs.hpp"
#include "services/prefs/IIntegerPlayerPrefs.hpp"
#include "services/prefs/IPlayerPrefsBase.hpp"
#include "services/prefs/IStringPlayerPrefs.hpp"

namespace corvane {

// The typed key-value preferences every persisting service is handed. Each key holds one value of one kind;
// a getter of another kind returns its default.
class IPlayerPrefs : public IFloatPlayerPrefs,
                     public IPlayerPrefsBase,
                     public IIntegerPlayerPrefs,
                     public IStringPlayerPrefs,
                     public IBoolPlayerPrefs {};

}  // namespace corvane
