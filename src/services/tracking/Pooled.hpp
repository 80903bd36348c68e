#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace corvane {

// A shared handle to a T taken from a class-wide pool of idle Ts: copies share the object, and when the last
// handle goes the object returns to the pool with its memory (string and list capacity) kept for the next
// taker. A report's captures made of such handles are copied and queued without allocating once the pool
// has warmed up. The taker resets what it reuses. Main thread only.
template <class T>
class Pooled {
public:
    Pooled() noexcept = default;
    // An idle object, or a new one made from `arguments` when none is idle.
    template <class... Arguments>
    static Pooled Take(Arguments&&... arguments) {
        std::vector<Node*>& idle = Idle().nodes;
        Node* node = nullptr;
        if (idle.empty()) {
            node = new Node{T(std::forward<Arguments>(arguments)...), 0};
        } else {
            node = idle.back();
            idle.pop_back();
        }
        return Pooled(node);
    }

    Pooled(const Pooled& other) noexcept : node_(other.node_) {
        if (node_ != nullptr) ++node_->references;
    }
    Pooled(Pooled&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    Pooled& operator=(Pooled other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~Pooled() { Release(); }

    T& operator*() const noexcept { return node_->value; }
    T* operator->() const noexcept { return &node_->value; }
    explicit operator bool() const noexcept { return node_ != nullptr; }

    static std::size_t IdleCount() { return Idle().nodes.size(); }

private:
    struct Node {
        T value;
        std::size_t references;
    };
    struct IdleNodes {
        std::vector<Node*> nodes;
    };

    explicit Pooled(Node* node) noexcept : node_(node) { node_->references = 1; }

    // Never destroyed, so that a handle released during the process's exit still finds its pool.
    static IdleNodes& Idle() {
        static IdleNodes* idle = new IdleNodes;
        return *idle;
    }

    void Release() noexcept {
        if (node_ == nullptr) return;
        if (--node_->references == 0) {
            try {
                Idle().nodes.push_back(node_);
            } catch (...) {
                delete node_;
            }
        }
        node_ = nullptr;
    }

    Node* node_ = nullptr;
};

}  // namespace corvane
