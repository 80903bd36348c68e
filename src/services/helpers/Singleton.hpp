#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/StaticReset.hpp"

namespace corvane {

// One static instance of T per type, created on first access with T's parameterless constructor.
// GenericStaticReload (registered as T's static reset hook on first creation) forgets it, so the next access
// creates a new one.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            engine::StaticReset::Register(std::string("Singleton<") + typeid(T).name() + ">",
                                          [] { GenericStaticReload(); });
            instance_ = std::make_unique<T>();
        }
        return *instance_;
    }

    static void GenericStaticReload() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace corvane
