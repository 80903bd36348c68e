#pragma once

namespace engine {

class Mesh;
class Texture2D;

// Tells the render backend that holds GPU copies of meshes and textures when one of them goes, so its
// buffers and textures are freed with it instead of waiting to age out. One listener at a time (the backend
// that is installed); main thread only.
class GpuCopies {
public:
    class Listener {
    public:
        virtual void MeshDestroyed(const Mesh& mesh) = 0;
        virtual void TextureDestroyed(const Texture2D& texture) = 0;

    protected:
        ~Listener() = default;
    };

    static void SetListener(Listener* listener) { listener_ = listener; }
    // Clears the listener only when it is still `listener`.
    static void RemoveListener(const Listener* listener) {
        if (listener_ == listener) listener_ = nullptr;
    }
    static Listener* listener() { return listener_; }

    static void Destroyed(const Mesh& mesh) {
        if (listener_) listener_->MeshDestroyed(mesh);
    }
    static void Destroyed(const Texture2D& texture) {
        if (listener_) listener_->TextureDestroyed(texture);
    }

private:
    static inline Listener* listener_ = nullptr;
};

}  // namespace engine
