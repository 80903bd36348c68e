#pragma once

// The memory of a context's entity objects: side by side in chunks that are freed with the context, so that
// neighbouring entities share cache lines and making an entity costs no call into the general allocator.
// Entity's own operator new draws from the storage of the context that is making an entity (while its factory
// runs), and from the general allocator everywhere else.
//
//   ecs::EntityStorage storage;
//   {
//       ecs::EntityStorage::Scope making(storage);
//       std::unique_ptr<Entity> made = factory();   // placed in `storage`
//   }
//   storage.Owns(made.get());                        // true: destroy it in place, never delete it

#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

class EntityStorage {
public:
    EntityStorage() = default;
    EntityStorage(const EntityStorage&) = delete;
    EntityStorage& operator=(const EntityStorage&) = delete;

    // Makes `storage` the one entity objects are drawn from on this thread until the scope ends.
    class Scope {
    public:
        explicit Scope(EntityStorage& storage) noexcept : _previous(s_current) { s_current = &storage; }
        ~Scope() { s_current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EntityStorage* _previous;
    };

    // The storage of the scope open on this thread, or null.
    static EntityStorage* Current() noexcept { return s_current; }

    // Memory for one object of `size` bytes, aligned for any ordinary type of that size; lives until the storage goes.
    void* Allocate(std::size_t size);
    // Whether `p` lies in this storage's memory.
    bool Owns(const void* p) const noexcept;
    // Bytes drawn from the general allocator.
    std::size_t capacity() const noexcept { return _capacity; }

private:
    struct Chunk {
        std::unique_ptr<std::byte[]> memory;
        std::size_t size;
    };

    inline static thread_local EntityStorage* s_current = nullptr;

    std::vector<Chunk> _chunks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _capacity = 0;
};

}  // namespace ecs
