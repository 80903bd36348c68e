#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/StaticReset.hpp"

namespace corvane {

// As Singleton<T>, with the reset hook named StaticReload.
template <typename T>
class GenericSingleton {
public:
    static T& Instance() {
        if (!instance_) {
            engine::StaticReset::Register(std::string("GenericSingleton<") + typeid(T).name() + ">",
                                          [] { StaticReload(); });
            instance_ = std::make_unique<T>();
        }
        return *instance_;
    }

    static void StaticReload() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace corvane
