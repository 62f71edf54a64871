#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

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
// without blending; a frame in which nothing changed is not drawn at all, and
// in one in which something did only the regions that differ from the frame
// before are drawn again, over the picture kept from that frame.
// Transitions that need a picture of a scene draw it into an offscreen target
// first. The renderer owns its GL objects (shaders, buffers, targets, label
// textures); textures of images belong to the texture store, and the renderer
// only keeps their GL names in them.
class GlesRenderer final : public Renderer {
public:
    // Label text through SDL_ttf (the desktop's rasteriser).
    GlesRenderer();
    // Label text through `text`, which the renderer owns.
    explicit GlesRenderer(std::unique_ptr<TextRasterizer> text);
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
    // Draws the next frame in full even if nothing changed.
    void forceRedraw() { force_ = redrawAll_ = true; }
    // The next frame is drawn in full (the window was exposed or resized).
    void redrawAll() override { forceRedraw(); }
    // Off: every drawn frame is drawn in full (a check of the tracking).
    void setTracking(bool on) { tracking_ = on; }
    // On: the regions drawn again are tinted on screen (the kept picture
    // stays clean).
    void setShowDamage(bool on) { showDamage_ = on; }
    // On: the screen's buffer keeps its pixels from one frame to the next (a
    // pbuffer that is never swapped), so the picture is kept there and not
    // in a target of the renderer's own that is copied to the screen.
    void setPreservedScreen(bool on) { preservedScreen_ = on; }
    // Draws the last frame's quads again in full over the kept picture and
    // reads it back, rows top to bottom: what a full redraw of that frame
    // shows (the next frame builds on it). False before a tracked frame.
    bool redrawInFull(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Where the frame's lower left corner lies in the window's drawable, in
    // pixels from its lower left (a letterboxed window); the rest of the
    // drawable is cleared to black. Offscreen targets are not moved.
    void setFrameOffset(int x, int y) { offsetX_ = x; offsetY_ = y; }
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
        PixelBox box;  // of all its quads
    };
    struct QuadArea {
        float pixels;  // area in frame pixels
        PixelBox box;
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
    // Shrinks `part` (content units) to the image's visible pixels; false
    // when nothing of it is visible.
    static bool trimToVisible(const Texture& t, const Rect& frameRect, bool flipX, bool flipY, Vec2 content,
                              Rect& part);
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
    QuadArea measure(const Vec2 (&pos)[4]) const;
    double pixelsWithin(const PixelBox& clip) const;
    PixelBox frameBox() const;
    // Draws the running scene: only what changed, or in full; false when
    // nothing at all differs from the frame before.
    bool drawTracked(Stage& stage);
    void flush();
    void sendVertices(const std::vector<Vertex>& vertices);
    // Issues the commands; with a clip, only those whose quads reach it.
    void issue(const std::vector<Command>& commands, const PixelBox* clip);
    // Reads the bound framebuffer's pixels from (x, y), rows top to bottom.
    static void readBound(std::vector<std::uint8_t>& rgba, int left, int bottom, int width, int height);

    static constexpr float kFlat[4] = {0, 0, 0, 0};

    std::unique_ptr<TextRasterizer> text_;
    std::uint64_t epoch_ = 0;
    std::uint32_t program_ = 0;
    int uProjection_ = -1, uTexture_ = -1;
    std::uint32_t vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    std::size_t vertexCapacity_ = 0;
    // The transitions' scene picture and the kept picture.
    Target targets_[2];
    Target& canvas_ = targets_[1];

    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<QuadArea> areas_;
    // The last tracked frame's quads, for redrawInFull.
    std::vector<Vertex> frameVertices_;
    std::vector<Command> frameCommands_;
    DamageTracker damage_;
    std::vector<PixelBox> regions_;
    // The node whose quads are being added, and the next one's number.
    const Node* quadSource_ = nullptr;
    std::uint32_t quadIndex_ = 0;
    bool collecting_ = false;
    bool overflow_ = false;
    bool tracking_ = true;
    bool showDamage_ = false;
    bool preservedScreen_ = false;
    bool lastCanvas_ = false;
    bool redrawAll_ = true;
    // Each GL texture's last upload, by name.
    std::unordered_map<std::uint32_t, std::uint64_t> textureSerials_;
    std::uint64_t uploadSerial_ = 0;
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
    int offsetX_ = 0, offsetY_ = 0;
};

}  // namespace kite
