#pragma once

#include <string_view>

namespace ecs {

// Every system and feature has one printable name: its qualified name ("Qor.SpreadSystem"). Two classes of
// the same short name in different namespaces are different systems, so containers identify systems by their
// C++ type and only print the name.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual std::string_view SystemName() const = 0;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

class IReactiveSystem : public virtual IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

}  // namespace ecs

// Declares a system's printable name inside its class body:
//   class SpreadSystem : public ecs::IExecuteSystem { ECS_SYSTEM_NAME("Qor.SpreadSystem") ... };
#define ECS_SYSTEM_NAME(literal)                                              \
public:                                                                       \
    static constexpr std::string_view StaticSystemName = literal;             \
    std::string_view SystemName() const override { return StaticSystemName; } \
                                                                              \
private:
