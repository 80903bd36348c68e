#pragma once

namespace corvane {

class AppEntity;

// The App listener entity a component holds while it listens: created for an owner, destroyed when let go
// (and before a new one is made). A copy of a component starts without one.
class AppListenerEntity {
public:
    AppListenerEntity() = default;
    AppListenerEntity(const AppListenerEntity&) {}
    AppListenerEntity& operator=(const AppListenerEntity&) = delete;

    // A fresh listener entity of the shared App context, owned by `owner`.
    AppEntity& Create(const void* owner);
    void Release();
    AppEntity* get() const { return _entity; }

private:
    AppEntity* _entity = nullptr;
    const void* _owner = nullptr;
};

}  // namespace corvane
