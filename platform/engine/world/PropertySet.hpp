#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/world/Shader.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine {

// Named material values (colours, floats, vectors, textures with offset and scale) keyed by property id.
// Few properties per material: a flat vector searched linearly beats a map here.
class PropertySet {
public:
    enum class Kind { Color, Float, Int, Vector, Texture };

    struct Entry {
        int id = -1;
        Kind kind = Kind::Float;
        Color color;
        Vector4 vector;
        float number = 0;
        std::shared_ptr<Texture2D> texture;
        Vector2 offset;
        Vector2 scale{1, 1};
    };

    void SetColor(int id, Color c) { Put(id, Kind::Color).color = c; }
    void SetFloat(int id, float v) { Put(id, Kind::Float).number = v; }
    void SetInt(int id, int v) { Put(id, Kind::Int).number = static_cast<float>(v); }
    void SetVector(int id, Vector4 v) { Put(id, Kind::Vector).vector = v; }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { Put(id, Kind::Texture).texture = std::move(t); }
    void SetTextureOffset(int id, Vector2 o) { Put(id, Kind::Texture).offset = o; }
    void SetTextureScale(int id, Vector2 s) { Put(id, Kind::Texture).scale = s; }

    const Entry* Find(int id, Kind kind) const {
        for (const auto& e : entries_)
            if (e.id == id && e.kind == kind) return &e;
        return nullptr;
    }
    bool Has(int id) const {
        for (const auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }
    Color GetColor(int id, Color fallback = Color::clear()) const {
        const Entry* e = Find(id, Kind::Color);
        return e ? e->color : fallback;
    }
    float GetFloat(int id) const {
        const Entry* e = Find(id, Kind::Float);
        return e ? e->number : 0.0f;
    }
    int GetInt(int id) const {
        const Entry* e = Find(id, Kind::Int);
        return e ? static_cast<int>(e->number) : 0;
    }
    Vector4 GetVector(int id) const {
        const Entry* e = Find(id, Kind::Vector);
        return e ? e->vector : Vector4{};
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const {
        const Entry* e = Find(id, Kind::Texture);
        return e ? e->texture : nullptr;
    }
    Vector2 GetTextureOffset(int id) const {
        const Entry* e = Find(id, Kind::Texture);
        return e ? e->offset : Vector2{};
    }
    Vector2 GetTextureScale(int id) const {
        const Entry* e = Find(id, Kind::Texture);
        return e ? e->scale : Vector2::one();
    }

    bool isEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    // Room for that many properties, so that setting them later (or copying a set of that size in) does not
    // allocate: for sets that are filled while a frame runs.
    void Reserve(std::size_t count) { entries_.reserve(count); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Entry& Put(int id, Kind kind) {
        for (auto& e : entries_)
            if (e.id == id && e.kind == kind) return e;
        Entry& e = entries_.emplace_back();
        e.id = id;
        e.kind = kind;
        return e;
    }
    std::vector<Entry> entries_;
};

}  // namespace engine
