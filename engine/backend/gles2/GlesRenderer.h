#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/TtfFonts.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace kite {

class FlowerBurst;
class Label;
class Node;
class ProgressBar;
class Scene;
class Sprite;
class Texture;
class TransitionScene;
struct SpriteFrame;

// Draws the stage through OpenGL ES 2 on the context that is current when it
// is called. The design area is stretched to the whole frame (exact fit).
// Quads that follow each other with the same texture and blending go out in
// one draw call; nodes that are hidden, fully transparent or wholly outside
// the design area are not drawn; images without a translucent pixel are drawn
// without blending; a frame in which nothing changed is not drawn at all.
// Transitions that need a picture of a scene draw it into an offscreen target
// first. The renderer owns its GL objects (shaders, buffers, targets, label
// textures); textures of images belong to the texture store, and the renderer
// only keeps their GL names in them.
class GlesRenderer final : public Renderer {
public:
    GlesRenderer();
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void drawFrame(Stage& stage) override;

    // The GL context was lost: every GL name the renderer knew is gone.
    void invalidateState() override;
    void reloadShaders() override;
    void resetPrimitives() override;
    void applyDefaults(const Stage& stage) override;

    bool screenshot(const std::string& file) override;
    FrameStats frameStats() const override;
    void finishFrame() override;
    // The frame's pixels as RGBA, rows top to bottom; false before a frame.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

    // True when the last drawFrame drew (the caller presents only then).
    bool drewLastFrame() const { return drew_; }
    int drawCallsLastFrame() const { return drawCalls_; }
    // Draws the next frame even if nothing changed.
    void forceRedraw() { force_ = true; }
    // Off: every frame is drawn (benchmarks).
    void setSkipUnchanged(bool on) { skipUnchanged_ = on; }

private:
    enum class Blend : std::uint8_t { Opaque, Alpha, Additive };
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
    };
    struct Command {
        std::uint32_t texture;
        Blend blend;
        std::uint32_t firstQuad;
        std::uint32_t quads;
    };
    struct LabelTexture {
        std::uint64_t revision = 0;
        std::string text, font;
        float size = 0, scale = 0;
        float w = 0, h = 0;
        std::uint32_t texture = 0;
        std::size_t bytes = 0;
        std::uint64_t usedInFrame = 0;
    };
    struct Target {
        std::uint32_t framebuffer = 0;
        std::uint32_t texture = 0;
        int width = 0, height = 0;
    };
    struct Uploaded {
        std::weak_ptr<Texture> texture;
        std::uint32_t handle;
        std::size_t bytes;
    };

    void renderFrame(Stage& stage);
    void ensureResources();
    void buildProgram();
    void buildBuffers();
    void releaseGl();
    bool prepareTarget(Target& t, int width, int height);

    void beginPass(std::uint32_t framebuffer, bool clearDepth);
    void drawScene(const Node* scene);
    void drawNode(const Node& node, const Affine& parent);
    void drawSelf(const Node& node, const Affine& world);
    void drawImage(const Affine& world, const SpriteFrame& frame, bool flipX, bool flipY, Vec2 content, Rect part,
                   Color3 color, std::uint8_t opacity);
    void drawLabel(const Label& label, const Affine& world);
    void drawBurst(const FlowerBurst& burst, const Affine& world);
    void drawTransition(const TransitionScene& tr);
    void drawTargetRect(const Target& t, Rect area, Vec2 scale, std::uint8_t alpha);
    void drawCurl(const Target& page, float amount);
    void drawBlack(std::uint8_t alpha);

    std::uint32_t textureFor(const std::shared_ptr<Texture>& t);
    // Makes a texture from pixels and counts it as this frame's upload.
    std::uint32_t upload(int width, int height, const void* rgba);
    // Uploads cached textures whose pixels are ready before anything draws
    // them, within a budget per frame, so the screen that needs them next
    // starts without a wait.
    void uploadAhead();
    // Uploads every picture a scene's nodes use (shown or not), waiting for
    // their decodes: a transition starts with its new scene ready, so none
    // of its frames has to upload.
    void prepareScene(const Node& node);
    std::uint32_t labelTexture(const Label& label);
    void sweep();

    // Appends one quad; corners counter-clockwise from the lower left.
    void quad(std::uint32_t texture, Blend blend, const Vec2 (&pos)[4], const float (&uv)[8], Color3 c,
              std::uint8_t alpha, const float (&z)[4] = kFlat);
    void countPixels(const Vec2 (&pos)[4]);
    void flush();

    static constexpr float kFlat[4] = {0, 0, 0, 0};

    TtfFonts fonts_;
    std::uint64_t epoch_ = 0;
    std::uint32_t program_ = 0;
    int uProjection_ = -1, uTexture_ = -1;
    std::uint32_t vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    std::size_t vertexCapacity_ = 0;
    Target targets_[2];

    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<Uploaded> uploaded_;
    std::unordered_map<const Label*, LabelTexture> labels_;

    Vec2 design_{1024, 768};
    Vec2 frame_{1024, 768};
    float textScale_ = 1;
    bool depth_ = false;
    std::uint64_t frameSerial_ = 0;
    std::uint64_t lastChange_ = ~0ull;
    Vec2 lastFrame_{0, 0};
    bool lastDepth_ = false;
    bool force_ = true;
    bool skipUnchanged_ = true;
    bool drew_ = false;
    bool hasPicture_ = false;
    int drawCalls_ = 0;
    FrameStats stats_;
    // The incoming scene of the transition whose pictures were prepared.
    const Scene* prepared_ = nullptr;
};

}  // namespace kite
