/*
 * Holds a callable that takes the hub without keeping its type in the class: raw storage for the
 * callable, plus a pointer to a static table of functions made for its type. The templated
 * constructor chooses between a table for callables stored inline and one for callables on the
 * heap, and calling, copying, moving and destroying then go through that table. A null table
 * pointer means the action is empty and its storage holds nothing, so the pointer is checked
 * before the storage is touched.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace corvane {

class ITracking;

// One small report (a debug line, one event, one user property) run with the tracking hub.
//
// A copyable callable like std::function<void(ITracking&)>, with room for the captures of a report inline:
// a report whose captures are small handles (pooled parameter lists, pointers, numbers) is made, copied into
// the hub's queue and run without any allocation. Larger captures live on the heap, as with std::function.
class TrackingAction {
public:
    // Counted in bytes for the whole callable. With 8-byte pointers, a lambda with six captured
    // pointers fills it exactly, and a seventh sends it to the heap.
    static constexpr std::size_t InlineSize = 48;

    TrackingAction() noexcept = default;
    TrackingAction(std::nullptr_t) noexcept {}

    // TrackingAction itself is excluded because this template would otherwise be the better match
    // for copying a non-const action, and would wrap an action inside another one instead of
    // copying it.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TrackingAction> &&
                                                !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                                std::is_invocable_v<std::decay_t<F>&, ITracking&>>>
    TrackingAction(F&& function) {
        using Stored = std::decay_t<F>;
        // A null function or member pointer gives an empty action, so operator bool reports false
        // for it.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
            if (function == nullptr) return;
        }
        if constexpr (FitsInline<Stored>()) {
            ::new (static_cast<void*>(&storage_)) Stored(std::forward<F>(function));
            operations_ = &InlineOperations<Stored>;
        } else {
            *reinterpret_cast<Stored**>(&storage_) = new Stored(std::forward<F>(function));
            operations_ = &HeapOperations<Stored>;
        }
    }

    TrackingAction(const TrackingAction& other) {
        if (other.operations_ == nullptr) return;
        other.operations_->copy(&storage_, &other.storage_);
        operations_ = other.operations_;
    }
    TrackingAction(TrackingAction&& other) noexcept {
        if (other.operations_ == nullptr) return;
        other.operations_->move(&storage_, &other.storage_);
        // The table's move has already ended the source's callable or taken its heap pointer.
        // Nulling the source's table makes it empty, so its destructor does not destroy the same
        // callable again.
        operations_ = std::exchange(other.operations_, nullptr);
    }
    TrackingAction& operator=(const TrackingAction& other) {
        if (this != &other) {
            // The copy is made before this action is touched: if copying the captures throws, the
            // old callable is still in place. The move that follows cannot throw.
            TrackingAction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    TrackingAction& operator=(TrackingAction&& other) noexcept {
        if (this != &other) {
            // The old callable must go first, because the move constructs into the storage as if
            // it were raw memory and would otherwise leak what was there.
            Clear();
            if (other.operations_ != nullptr) {
                other.operations_->move(&storage_, &other.storage_);
                operations_ = std::exchange(other.operations_, nullptr);
            }
        }
        return *this;
    }
    TrackingAction& operator=(std::nullptr_t) noexcept {
        Clear();
        return *this;
    }
    ~TrackingAction() { Clear(); }

    explicit operator bool() const noexcept { return operations_ != nullptr; }

    // Runs the report; an empty action is a programming error.
    void operator()(ITracking& tracking) const {
        if (operations_ == nullptr) throw std::bad_function_call();
        operations_->invoke(&storage_, tracking);
    }

    // The type of the callable held (void when empty), for error lines.
    const std::type_info& target_type() const noexcept {
        return operations_ == nullptr ? typeid(void) : operations_->type();
    }

private:
    struct Storage {
        // The strictest standard alignment lets the same bytes hold an inline callable or the
        // pointer to a heap one.
        alignas(std::max_align_t) unsigned char bytes[InlineSize];
    };

    // There is one constant table per callable type and storage kind, so an action carries a
    // single pointer for all five operations. The target of copy and move must hold no live
    // callable, and move also leaves nothing to destroy in the source.
    struct Operations {
        void (*invoke)(const Storage*, ITracking&);
        void (*copy)(Storage*, const Storage*);
        void (*move)(Storage*, Storage*) noexcept;
        void (*destroy)(Storage*) noexcept;
        const std::type_info& (*type)() noexcept;
    };

    template <class F>
    static constexpr bool FitsInline() {
        // Alignments are powers of two, so a zero remainder means the storage is aligned strictly
        // enough: 16 % 8 is 0 and fits, 16 % 32 is 16 and does not. A type whose move may throw
        // goes to the heap, where moving only hands over a pointer, which keeps the noexcept moves
        // of the action true.
        return sizeof(F) <= InlineSize && alignof(std::max_align_t) % alignof(F) == 0 &&
               std::is_nothrow_move_constructible_v<F>;
    }

    template <class F>
    static const std::type_info& TypeOf() noexcept {
        return typeid(F);
    }

    template <class F>
    static constexpr Operations InlineOperations{
        // The callable is run as non-const although the action's call operator is const, so a
        // mutable lambda is accepted and keeps its changed captures for the next call of the same
        // action.
        [](const Storage* s, ITracking& t) { (*const_cast<F*>(reinterpret_cast<const F*>(s)))(t); },
        [](Storage* to, const Storage* from) { ::new (static_cast<void*>(to)) F(*reinterpret_cast<const F*>(from)); },
        [](Storage* to, Storage* from) noexcept {
            ::new (static_cast<void*>(to)) F(std::move(*reinterpret_cast<F*>(from)));
            reinterpret_cast<F*>(from)->~F();
        },
        [](Storage* s) noexcept { reinterpret_cast<F*>(s)->~F(); },
        &TypeOf<F>,
    };

    // Here the storage holds only an F*, which the action owns. A copy allocates its own F, while
    // a move passes the pointer on and leaves null behind.
    template <class F>
    static constexpr Operations HeapOperations{
        [](const Storage* s, ITracking& t) { (**reinterpret_cast<F* const*>(s))(t); },
        [](Storage* to, const Storage* from) {
            *reinterpret_cast<F**>(to) = new F(**reinterpret_cast<F* const*>(from));
        },
        [](Storage* to, Storage* from) noexcept {
            *reinterpret_cast<F**>(to) = std::exchange(*reinterpret_cast<F**>(from), nullptr);
        },
        [](Storage* s) noexcept { delete *reinterpret_cast<F**>(s); },
        &TypeOf<F>,
    };

    void Clear() noexcept {
        if (operations_ != nullptr) {
            operations_->destroy(&storage_);
            operations_ = nullptr;
        }
    }

    // Left uninitialised on purpose of the rule that it is meaningful only while operations_ is
    // not null.
    Storage storage_;
    const Operations* operations_ = nullptr;
};

}  // namespace corvane
