#include "engine/backend/gles2/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/Runtime.h"
#include "engine/backend/gles2/ShaderProgram.h"
#include "engine/log/Log.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/PngImage.h"
#include "engine/resources/Texture.h"
#include "engine/stage/Stage.h"
#include "engine/stage/Transition.h"

namespace kite {

namespace {

// Quads per draw call at most: indices are 16 bits.
constexpr std::uint32_t kMaxQuads = 16000;
// Depth range of the page curl, in design units toward the viewer.
constexpr float kDepthRange = 1000.0f;
// Tiles and strips of the tiled transitions.
constexpr int kTileColumns = 16;
constexpr int kTileRows = 12;
constexpr int kStrips = 12;
// The page curl: radius of the roll and columns of its mesh.
constexpr float kCurlRadius = 90.0f;
constexpr int kCurlColumns = 64;

// Every renderer and every context it had gets its own epoch, so a GL name
// kept in a texture is used only by the context that made it.
std::atomic<std::uint64_t> gEpochs{0};

constexpr std::uint64_t kGenerationBits = 40;
std::uint64_t deviceKey(std::uint64_t epoch, std::uint64_t generation) {
    return (epoch << kGenerationBits) | (generation & ((1ull << kGenerationBits) - 1));
}

const char* kVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position.x * u_projection.x - 1.0, a_position.y * u_projection.y - 1.0,
                       -a_position.z * u_projection.z, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

GLuint makeTexture(int w, int h, const void* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

std::uint8_t scaleAlpha(std::uint8_t a, float f) {
    return static_cast<std::uint8_t>(std::clamp(a * f + 0.5f, 0.0f, 255.0f));
}

}  // namespace

GlesRenderer::GlesRenderer(std::unique_ptr<TextRasterizer> text) : text_(std::move(text)), epoch_(++gEpochs) {
    vertices_.reserve(4 * 1024);
    commands_.reserve(256);
}

GlesRenderer::~GlesRenderer() { releaseGl(); }

// ---------------------------------------------------------------------------
// GL resources

void GlesRenderer::ensureResources() {
    if (!program_) buildProgram();
    if (!vertexBuffer_) buildBuffers();
}

void GlesRenderer::buildProgram() {
    program_ = buildShaderProgram("sprite", kVertexShader, kFragmentShader, {"a_position", "a_uv", "a_color"});
    if (!program_) return;
    uProjection_ = glGetUniformLocation(program_, "u_projection");
    uTexture_ = glGetUniformLocation(program_, "u_texture");
}

void GlesRenderer::buildBuffers() {
    std::vector<std::uint16_t> indices(kMaxQuads * 6);
    for (std::uint32_t q = 0; q < kMaxQuads; ++q) {
        const auto b = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* o = &indices[q * 6];
        o[0] = b; o[1] = b + 1; o[2] = b + 2; o[3] = b + 2; o[4] = b + 3; o[5] = b;
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    vertexCapacity_ = 0;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white);
}

void GlesRenderer::releaseGl() {
    // Only while our context may still be current; after a loss the names
    // are gone and invalidateState has already forgotten them.
    if (program_) glDeleteProgram(program_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (white_) glDeleteTextures(1, &white_);
    for (Target& t : targets_) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.texture) glDeleteTextures(1, &t.texture);
        t = {};
    }
    for (auto& [label, entry] : labels_)
        if (entry.texture) glDeleteTextures(1, &entry.texture);
    for (Uploaded& u : uploaded_) {
        if (auto tex = u.texture.lock()) tex->deviceHandle = 0;
        glDeleteTextures(1, &u.handle);
    }
    labels_.clear();
    uploaded_.clear();
    program_ = vertexBuffer_ = indexBuffer_ = white_ = 0;
}

void GlesRenderer::invalidateState() {
    // The old context took every object with it: forget the names without
    // deleting them. Image textures see the new epoch and upload again; label
    // textures are drawn again from their text.
    epoch_ = ++gEpochs;
    program_ = vertexBuffer_ = indexBuffer_ = white_ = 0;
    vertexCapacity_ = 0;
    for (Target& t : targets_) t = {};
    labels_.clear();
    uploaded_.clear();
    vertices_.clear();
    commands_.clear();
    areas_.clear();
    frameVertices_.clear();
    frameCommands_.clear();
    textureSerials_.clear();
    damage_.forget();
    hasPicture_ = false;
    force_ = true;
}

void GlesRenderer::reloadShaders() {
    if (!program_) buildProgram();
}

void GlesRenderer::resetPrimitives() {
    if (!vertexBuffer_) buildBuffers();
}

void GlesRenderer::applyDefaults(const Stage&) {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
    force_ = redrawAll_ = true;
}

bool GlesRenderer::prepareTarget(Target& t, int width, int height) {
    if (t.framebuffer && t.width == width && t.height == height) return true;
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.texture) glDeleteTextures(1, &t.texture);
    t = {};
    t.texture = makeTexture(width, height, nullptr);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(status));
        warn("framebuffer of " + std::to_string(width) + " x " + std::to_string(height) +
             " for a transition is not complete (status " + code + "); the transition is drawn without it");
        // Not kept: a later frame tries again instead of drawing into it.
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
        t = {};
        return false;
    }
    t.width = width;
    t.height = height;
    return true;
}

// ---------------------------------------------------------------------------
// Textures

std::uint32_t GlesRenderer::textureFor(const std::shared_ptr<Texture>& t) {
    if (!t || !t->valid()) return 0;
    const std::uint64_t key = deviceKey(epoch_, t->generation());
    if (t->deviceHandle && t->deviceGeneration == key) return t->deviceHandle;
    const auto& px = t->pixels();
    if (px.empty()) return 0;
    GLuint handle = upload(t->pixelWidth(), t->pixelHeight(), px.data());
    const std::size_t bytes = static_cast<std::size_t>(t->pixelWidth()) * t->pixelHeight() * 4;
    // A picture read again in this context (its file changed, or the frame's
    // density chose its other size) replaces its old copy.
    const auto same = [&](const Uploaded& u) { return !u.texture.owner_before(t) && !t.owner_before(u.texture); };
    auto old = std::find_if(uploaded_.begin(), uploaded_.end(), same);
    if (old != uploaded_.end()) {
        glDeleteTextures(1, &old->handle);
        old->handle = handle;
        old->bytes = bytes;
    } else {
        uploaded_.push_back({t, handle, bytes});
    }
    t->deviceHandle = handle;
    t->deviceGeneration = key;
    // GL has its own copy now; a lost context decodes the file again.
    t->releasePixels();
    return handle;
}

std::uint32_t GlesRenderer::upload(int width, int height, const void* rgba) {
    ++stats_.uploads;
    stats_.uploadBytes += static_cast<std::size_t>(width) * height * 4;
    const GLuint t = makeTexture(width, height, rgba);
    // GL hands a deleted name out again: the serial tells the pictures apart.
    textureSerials_[t] = ++uploadSerial_;
    return t;
}

std::uint32_t GlesRenderer::labelTexture(const Label& label) {
    LabelTexture& e = labels_[&label];
    e.usedInFrame = frameSerial_;
    const Vec2 size = label.contentSize();
    // A node at a reused address is recognised by its text and font as well.
    if (e.texture && e.revision == label.revision() && e.scale == textScale_ && e.w == size.x && e.h == size.y &&
        e.size == label.fontSize() && e.text == label.text() && e.font == label.font())
        return e.texture;
    if (e.texture) glDeleteTextures(1, &e.texture);
    e.texture = 0;
    e.revision = label.revision();
    e.text = label.text();
    e.font = label.font();
    e.size = label.fontSize();
    e.scale = textScale_;
    e.w = size.x;
    e.h = size.y;
    TextImage image;
    e.bytes = 0;
    if (text_ && text_->rasterize(label, textScale_, image)) {
        e.texture = upload(image.width, image.height, image.rgba.data());
        e.bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    }
    return e.texture;
}

void GlesRenderer::sweep() {
    // Labels not drawn in the last frame are gone or hidden: free their text.
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.usedInFrame + 1 < frameSerial_) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
    // Textures that nobody holds any more give back their GL memory.
    std::erase_if(uploaded_, [](Uploaded& u) {
        if (!u.texture.expired()) return false;
        glDeleteTextures(1, &u.handle);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Batching

void GlesRenderer::quad(std::uint32_t texture, Blend blend, const Vec2 (&pos)[4], const float (&uv)[8], Color3 c,
                        std::uint8_t alpha, const float (&z)[4]) {
    if (!texture) return;
    if (vertices_.size() / 4 >= kMaxQuads) {
        if (collecting_ && !overflow_) {
            // More quads than one list holds: this frame is drawn in full as
            // it goes, and the next one too.
            overflow_ = true;
            glClear(GL_COLOR_BUFFER_BIT);
        }
        flush();
    }
    const std::size_t first = vertices_.size();
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({pos[i].x, pos[i].y, z[i], uv[2 * i], uv[2 * i + 1], c.r, c.g, c.b, alpha});
    const QuadArea qa = measure(pos);
    areas_.push_back(qa);
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().blend != blend) {
        commands_.push_back({texture, blend, static_cast<std::uint32_t>(first / 4), 0, qa.box});
    }
    Command& cmd = commands_.back();
    ++cmd.quads;
    cmd.box = {std::min(cmd.box.x0, qa.box.x0), std::min(cmd.box.y0, qa.box.y0), std::max(cmd.box.x1, qa.box.x1),
               std::max(cmd.box.y1, qa.box.y1)};
    if (collecting_ && !overflow_) {
        // Everything that decides the quad's pixels: its vertices, its
        // texture's contents and its blending.
        std::uint64_t look = 1469598103934665603ull;
        auto mix = [&look](const void* data, std::size_t n) {
            const auto* b = static_cast<const std::uint8_t*>(data);
            for (std::size_t i = 0; i < n; ++i) look = (look ^ b[i]) * 1099511628211ull;
        };
        mix(&vertices_[first], 4 * sizeof(Vertex));
        const auto serial = textureSerials_.find(texture);
        const std::uint64_t contents = serial == textureSerials_.end() ? texture : serial->second;
        mix(&contents, sizeof contents);
        mix(&blend, sizeof blend);
        damage_.add({quadSource_, quadIndex_++, look, qa.box});
    }
}

GlesRenderer::QuadArea GlesRenderer::measure(const Vec2 (&pos)[4]) const {
    // The quad's area in frame pixels, and a box of whole pixels around it
    // with a pixel to spare for rounding.
    const float sx = frame_.x / design_.x, sy = frame_.y / design_.y;
    float area = 0;
    float x0 = pos[0].x, x1 = x0, y0 = pos[0].y, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = pos[i];
        const Vec2& b = pos[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
        x0 = std::min(x0, a.x); x1 = std::max(x1, a.x);
        y0 = std::min(y0, a.y); y1 = std::max(y1, a.y);
    }
    auto below = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
    auto above = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 1; };
    return {std::abs(area) / 2 * sx * sy, {below(x0 * sx), below(y0 * sy), above(x1 * sx), above(y1 * sy)}};
}

double GlesRenderer::pixelsWithin(const PixelBox& clip) const {
    // Each quad's area times the part of its box inside the clip: exact for
    // the axis-aligned quads that make up most frames.
    double pixels = 0;
    for (const QuadArea& q : areas_) {
        const PixelBox in{std::max(q.box.x0, clip.x0), std::max(q.box.y0, clip.y0), std::min(q.box.x1, clip.x1),
                          std::min(q.box.y1, clip.y1)};
        if (in.empty() || q.box.empty()) continue;
        pixels += q.pixels * static_cast<double>(in.area()) / static_cast<double>(q.box.area());
    }
    return pixels;
}

void GlesRenderer::flush() {
    if (!commands_.empty() && program_) {
        sendVertices(vertices_);
        issue(commands_, nullptr);
        stats_.pixels += pixelsWithin(frameBox());
    }
    vertices_.clear();
    commands_.clear();
    areas_.clear();
}

PixelBox GlesRenderer::frameBox() const {
    return {0, 0, static_cast<int>(frame_.x), static_cast<int>(frame_.y)};
}

void GlesRenderer::sendVertices(const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > vertexCapacity_) {
        vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
}

void GlesRenderer::issue(const std::vector<Command>& commands, const PixelBox* clip) {
    GLuint bound = 0;
    int blend = -1;
    for (const Command& c : commands) {
        if (clip && (std::min(c.box.x1, clip->x1) <= std::max(c.box.x0, clip->x0) ||
                     std::min(c.box.y1, clip->y1) <= std::max(c.box.y0, clip->y0)))
            continue;
        if (static_cast<int>(c.blend) != blend) {
            blend = static_cast<int>(c.blend);
            if (c.blend == Blend::Opaque) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                if (c.blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            }
        }
        if (c.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            bound = c.texture;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.quads * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstQuad) * 6 * sizeof(std::uint16_t)));
        ++drawCalls_;
    }
}

// ---------------------------------------------------------------------------
// The frame

void GlesRenderer::uploadAhead() {
    // At most 4 MiB or 2 ms a frame, whichever comes first: a page's
    // pictures are ready within a few frames and no frame grows much.
    constexpr std::size_t kByteBudget = 4u << 20;
    constexpr auto kTimeBudget = std::chrono::milliseconds(2);
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (const auto& [name, texture] : Runtime::get().textures().all()) {
        if (bytes >= kByteBudget || std::chrono::steady_clock::now() - start >= kTimeBudget) break;
        if (!texture->valid() || texture->deviceHandle || !texture->pixelsReady()) continue;
        textureFor(texture);
        bytes += static_cast<std::size_t>(texture->pixelWidth()) * texture->pixelHeight() * 4;
    }
}

void GlesRenderer::prepareScene(const Node& node) {
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) {
        textureFor(s->frame().texture);
    } else if (const auto* p = dynamic_cast<const ProgressBar*>(&node)) {
        if (const Sprite* bar = p->sprite()) textureFor(bar->frame().texture);
    } else if (const auto* b = dynamic_cast<const FlowerBurst*>(&node)) {
        textureFor(b->textureRef());
    }
    for (const auto& child : node.children()) prepareScene(*child);
}

FrameStats GlesRenderer::frameStats() const {
    FrameStats s = stats_;
    s.textureBytes = 4;  // the white pixel
    for (const Uploaded& u : uploaded_) s.textureBytes += u.bytes;
    for (const auto& [label, entry] : labels_) s.textureBytes += entry.bytes;
    for (const Target& t : targets_) s.textureBytes += static_cast<std::size_t>(t.width) * t.height * 4;
    return s;
}

void GlesRenderer::finishFrame() {
    if (program_) glFinish();
}

void GlesRenderer::drawFrame(Stage& stage) {
    const auto start = std::chrono::steady_clock::now();
    stats_ = {};
    renderFrame(stage);
    stats_.drawn = drew_;
    stats_.draws = drawCalls_;
    stats_.drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GlesRenderer::renderFrame(Stage& stage) {
    const TransitionScene* tr = stage.transition();
    TextureStore& textures = Runtime::get().textures();
    // A frame that grew dense enough (or shrank back) reads the other size
    // of the pictures from now on.
    textures.setFrameScale(stage.pixelsPerUnit());
    if (textures.decodesAhead()) {
        ensureResources();
        // A transition's frames decode and upload nothing: its new scene was
        // made ready in the frame it began, and the pictures of screens
        // after it wait for its end. Without decoding threads, the pictures
        // uploaded ahead are decoded here first, a slice a frame.
        if (program_ && !tr) {
            textures.decodeSlice();
            uploadAhead();
        }
    }
    if (tr && tr->to() != prepared_ && program_) {
        prepared_ = tr->to();
        if (prepared_) prepareScene(*prepared_);
    }
    if (!tr) prepared_ = nullptr;
    drawCalls_ = 0;
    const std::uint64_t change = Node::changeCounter();
    const bool same = skipUnchanged_ && !force_ && change == lastChange_ && stage.frameSize() == lastFrame_ &&
                      stage.depthTest() == lastDepth_;
    drew_ = false;
    if (same) return;
    lastChange_ = change;
    lastFrame_ = stage.frameSize();
    lastDepth_ = stage.depthTest();
    force_ = false;

    ensureResources();
    if (!program_) return;
    ++frameSerial_;
    design_ = stage.designSize();
    frame_ = stage.frameSize();
    depth_ = stage.depthTest();
    textScale_ = std::max(frame_.y / design_.y, frame_.x / design_.x);

    glUseProgram(program_);
    glUniform1i(uTexture_, 0);
    glUniform4f(uProjection_, 2.0f / design_.x, 2.0f / design_.y, 1.0f / kDepthRange, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);

    if (const TransitionScene* tr = stage.transition()) {
        drawTransition(*tr);
        damage_.forget();
    } else if (!drawTracked(stage)) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    sweep();
    drew_ = true;
    hasPicture_ = true;
}

bool GlesRenderer::drawTracked(Stage& stage) {
    // The picture is kept between frames in a target of our own (then
    // copied to the screen), or in the screen's own buffer where it keeps
    // its pixels. Showing the damage tints the copy, never the kept picture.
    const bool canvas = !preservedScreen_ || showDamage_;
    GLuint target = 0;
    if (canvas) {
        if (!prepareTarget(canvas_, static_cast<int>(frame_.x), static_cast<int>(frame_.y))) return false;
        target = canvas_.framebuffer;
    }
    if (canvas != lastCanvas_) damage_.forget();
    lastCanvas_ = canvas;
    // Only the page curl has depth; a flat frame never pays for a depth
    // buffer, even while the stage's depth test is on.
    // A letterboxed window's frame lies at an offset in its drawable.
    const int ox = target ? 0 : offsetX_, oy = target ? 0 : offsetY_;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(ox, oy, static_cast<GLsizei>(frame_.x), static_cast<GLsizei>(frame_.y));
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DEPTH_TEST);
    vertices_.clear();
    commands_.clear();
    areas_.clear();
    damage_.begin(static_cast<int>(frame_.x), static_cast<int>(frame_.y));
    collecting_ = true;
    overflow_ = false;
    drawScene(stage.runningScene());
    collecting_ = false;
    regions_.clear();
    if (overflow_) {
        flush();
        damage_.forget();
        regions_.push_back(frameBox());
    } else {
        const bool full = !tracking_ || redrawAll_;
        regions_ = damage_.finish(full);
        if (regions_.empty()) {
            // Something was touched but every quad looks as it did.
            frameVertices_.swap(vertices_);
            frameCommands_.swap(commands_);
            vertices_.clear();
            commands_.clear();
            areas_.clear();
            return false;
        }
        sendVertices(vertices_);
        const bool whole = regions_.size() == 1 && regions_.front() == frameBox();
        if (!whole) glEnable(GL_SCISSOR_TEST);
        for (const PixelBox& r : regions_) {
            if (!whole) glScissor(r.x0 + ox, r.y0 + oy, r.x1 - r.x0, r.y1 - r.y0);
            glClear(GL_COLOR_BUFFER_BIT);
            issue(commands_, whole ? nullptr : &r);
            stats_.pixels += pixelsWithin(r);
        }
        glDisable(GL_SCISSOR_TEST);
        // Kept for a full replay of the same frame.
        frameVertices_.swap(vertices_);
        frameCommands_.swap(commands_);
        vertices_.clear();
        commands_.clear();
        areas_.clear();
    }
    redrawAll_ = false;
    if (canvas) {
        beginPass(0, false);  // the bars of a letterboxed window are cleared with it
        drawTargetRect(canvas_, {0, 0, design_.x, design_.y}, {1, 1}, 255);
        if (showDamage_) {
            const float sx = design_.x / frame_.x, sy = design_.y / frame_.y;
            const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
            for (const PixelBox& r : regions_) {
                const Vec2 pos[4] = {{r.x0 * sx, r.y0 * sy}, {r.x1 * sx, r.y0 * sy}, {r.x1 * sx, r.y1 * sy},
                                     {r.x0 * sx, r.y1 * sy}};
                quad(white_, Blend::Alpha, pos, uv, {255, 0, 160}, 80);
            }
        }
        flush();
    }
    return true;
}

bool GlesRenderer::redrawInFull(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!hasPicture_ || frameCommands_.empty() || !program_) return false;
    width = static_cast<int>(frame_.x);
    height = static_cast<int>(frame_.y);
    // Into the buffer that keeps the picture: the same kind of surface
    // rasterises the same way.
    const int ox = lastCanvas_ ? 0 : offsetX_, oy = lastCanvas_ ? 0 : offsetY_;
    glBindFramebuffer(GL_FRAMEBUFFER, lastCanvas_ ? canvas_.framebuffer : 0);
    glViewport(ox, oy, width, height);
    glUseProgram(program_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sendVertices(frameVertices_);
    const int calls = drawCalls_;
    issue(frameCommands_, nullptr);
    drawCalls_ = calls;
    readBound(rgba, ox, oy, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlesRenderer::beginPass(std::uint32_t framebuffer, bool clearDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool window = framebuffer == 0;
    glViewport(window ? offsetX_ : 0, window ? offsetY_ : 0, static_cast<GLsizei>(frame_.x),
               static_cast<GLsizei>(frame_.y));
    glClearColor(0, 0, 0, 1);
    if (clearDepth && framebuffer == 0) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlesRenderer::drawScene(const Node* scene) {
    if (scene) drawNode(*scene, Affine{});
}

void GlesRenderer::drawNode(const Node& node, const Affine& parent) {
    if (!node.visible()) return;
    const Affine world = parent * node.localTransform();
    const auto& kids = node.children();
    // Children below z 0 are drawn under their parent, the rest above it.
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) drawNode(*kids[i], world);
    drawSelf(node, world);
    for (; i < kids.size(); ++i) drawNode(*kids[i], world);
}

void GlesRenderer::drawSelf(const Node& node, const Affine& world) {
    if (node.opacity() == 0) return;
    quadSource_ = &node;
    quadIndex_ = 0;
    if (const auto* s = dynamic_cast<const Sprite*>(&node)) {
        const Vec2 size = s->contentSize();
        drawImage(world, s->frame(), s->flipX(), s->flipY(), size, {0, 0, size.x, size.y}, s->color(), s->opacity());
    } else if (const auto* l = dynamic_cast<const Label*>(&node)) {
        drawLabel(*l, world);
    } else if (const auto* p = dynamic_cast<const ProgressBar*>(&node)) {
        if (const Sprite* s = p->sprite()) {
            const auto alpha = static_cast<std::uint8_t>(p->opacity() * s->opacity() / 255);
            if (alpha) drawImage(world, s->frame(), s->flipX(), s->flipY(), p->contentSize(), p->shownRect(), s->color(),
                                 alpha);
        }
    } else if (const auto* b = dynamic_cast<const FlowerBurst*>(&node)) {
        drawBurst(*b, world);
    }
}

bool GlesRenderer::trimToVisible(const Texture& t, const Rect& r, bool flipX, bool flipY, Vec2 content, Rect& part) {
    // Outside the image's visible pixels, with one pixel to spare for the
    // linear filter, every sample is fully transparent and blending leaves
    // the picture as it was: the quad need not cover it.
    const Rect& v = t.visibleRect();
    if (v.width <= 0 || v.height <= 0) return false;
    const float tx0 = std::max(r.minX(), v.minX() - 1), tx1 = std::min(r.maxX(), v.maxX() + 1);
    const float ty0 = std::max(r.minY(), v.minY() - 1), ty1 = std::min(r.maxY(), v.maxY() + 1);
    if (tx1 <= tx0 || ty1 <= ty0 || r.width <= 0 || r.height <= 0) return false;
    // Image pixels to content units (x to the right, y upward).
    auto cx = [&](float x) { return (flipX ? r.maxX() - x : x - r.minX()) / r.width * content.x; };
    auto cy = [&](float y) { return (flipY ? y - r.minY() : r.maxY() - y) / r.height * content.y; };
    const float x0 = std::max(part.minX(), std::min(cx(tx0), cx(tx1)));
    const float x1 = std::min(part.maxX(), std::max(cx(tx0), cx(tx1)));
    const float y0 = std::max(part.minY(), std::min(cy(ty0), cy(ty1)));
    const float y1 = std::min(part.maxY(), std::max(cy(ty0), cy(ty1)));
    if (x1 <= x0 || y1 <= y0) return false;
    // Only where it saves a good share: a tight picture keeps its quad.
    if ((x1 - x0) * (y1 - y0) < 0.9f * part.width * part.height) part = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void GlesRenderer::drawImage(const Affine& world, const SpriteFrame& frame, bool flipX, bool flipY, Vec2 content,
                             Rect part, Color3 color, std::uint8_t opacity) {
    Texture* t = frame.texture.get();
    if (!t || !t->valid() || part.width <= 0 || part.height <= 0 || content.x <= 0 || content.y <= 0) return;
    const Vec2 whole[4] = {world.apply({part.minX(), part.minY()}), world.apply({part.maxX(), part.minY()}),
                         world.apply({part.maxX(), part.maxY()}), world.apply({part.minX(), part.maxY()})};
    // Wholly outside the design area: nothing to pay for.
    float x0 = whole[0].x, x1 = x0, y0 = whole[0].y, y1 = y0;
    for (const Vec2& p : whole) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    if (x1 <= 0 || y1 <= 0 || x0 >= design_.x || y0 >= design_.y) return;
    const GLuint tex = textureFor(frame.texture);
    if (!tex) return;
    const Rect& r = frame.rect;
    if (!trimToVisible(*t, r, flipX, flipY, content, part)) return;
    const Vec2 pos[4] = {world.apply({part.minX(), part.minY()}), world.apply({part.maxX(), part.minY()}),
                         world.apply({part.maxX(), part.maxY()}), world.apply({part.minX(), part.maxY()})};

    // The frame's rectangle is in image pixels from the top left; content y
    // runs upward. `part` (a progress bar's shown piece) takes the same
    // fraction of the image as of the content rectangle.
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    float vTop = r.y / th, vBottom = (r.y + r.height) / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    auto u = [&](float x) { return u0 + (u1 - u0) * (x / content.x); };
    auto v = [&](float y) { return vBottom + (vTop - vBottom) * (y / content.y); };
    const float uv[8] = {u(part.minX()), v(part.minY()), u(part.maxX()), v(part.minY()),
                         u(part.maxX()), v(part.maxY()), u(part.minX()), v(part.maxY())};
    const Blend blend = opacity == 255 && !t->hasTranslucency() ? Blend::Opaque : Blend::Alpha;
    quad(tex, blend, pos, uv, color, opacity);
}

void GlesRenderer::drawLabel(const Label& label, const Affine& world) {
    const Vec2 size = label.contentSize();
    if (label.text().empty() || size.x <= 0 || size.y <= 0) return;
    const Vec2 pos[4] = {world.apply({0, 0}), world.apply({size.x, 0}), world.apply(size), world.apply({0, size.y})};
    float x0 = pos[0].x, x1 = x0, y0 = pos[0].y, y1 = y0;
    for (const Vec2& p : pos) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    if (x1 <= 0 || y1 <= 0 || x0 >= design_.x || y0 >= design_.y) return;
    const GLuint tex = labelTexture(label);
    // The text is white in its texture: the label's colour tints it, so a
    // change of colour needs no new texture.
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    quad(tex, Blend::Alpha, pos, uv, label.color(), label.opacity());
}

void GlesRenderer::drawBurst(const FlowerBurst& burst, const Affine& world) {
    const auto& petals = burst.petals();
    if (petals.empty()) return;
    const GLuint tex = textureFor(burst.textureRef());
    if (!tex) return;
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    for (const FlowerBurst::Petal& p : petals) {
        const float fade = p.life > 0 ? 1.0f - p.age / p.life : 0.0f;
        const std::uint8_t alpha = scaleAlpha(burst.opacity(), fade);
        if (!alpha) continue;
        const double rad = -p.rotation * std::numbers::pi / 180.0;
        const float cs = static_cast<float>(std::cos(rad)) * p.size * 0.5f;
        const float sn = static_cast<float>(std::sin(rad)) * p.size * 0.5f;
        const Vec2 corner[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        Vec2 pos[4];
        for (int i = 0; i < 4; ++i) pos[i] = world.apply(p.offset + corner[i]);
        quad(tex, Blend::Additive, pos, uv, p.tint, alpha);
    }
}

// ---------------------------------------------------------------------------
// Transitions

void GlesRenderer::drawBlack(std::uint8_t alpha) {
    if (!alpha) return;
    const Vec2 pos[4] = {{0, 0}, {design_.x, 0}, {design_.x, design_.y}, {0, design_.y}};
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    quad(white_, Blend::Alpha, pos, uv, kBlack, alpha);
}

void GlesRenderer::drawTargetRect(const Target& t, Rect area, Vec2 scale, std::uint8_t alpha) {
    if (!alpha || scale.x <= 0 || scale.y <= 0) return;
    // A piece of a scene's picture, shrunk about its own centre. A target's
    // rows start at the bottom, like design units.
    const float cx = area.x + area.width / 2, cy = area.y + area.height / 2;
    const float hw = area.width * scale.x / 2, hh = area.height * scale.y / 2;
    const Vec2 pos[4] = {{cx - hw, cy - hh}, {cx + hw, cy - hh}, {cx + hw, cy + hh}, {cx - hw, cy + hh}};
    const float u0 = area.minX() / design_.x, u1 = area.maxX() / design_.x;
    const float v0 = area.minY() / design_.y, v1 = area.maxY() / design_.y;
    const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
    quad(t.texture, alpha == 255 ? Blend::Opaque : Blend::Alpha, pos, uv, kWhite, alpha);
}

void GlesRenderer::drawCurl(const Target& page, float amount) {
    // The page rolls up around a cylinder whose axis runs from the bottom to
    // the top and moves from the right edge to past the left one. Left of the
    // axis the page lies flat; over the cylinder it rises toward the viewer;
    // beyond half a turn it lies face down on top, shaded as its back.
    const float axis = design_.x - amount * (design_.x + kCurlRadius);
    const float step = design_.x / kCurlColumns;
    auto place = [&](float x, float& px, float& pz, std::uint8_t& shade) {
        const float d = x - axis;
        shade = 255;
        if (d <= 0) {
            px = x;
            pz = 0;
            return;
        }
        const float theta = d / kCurlRadius;
        if (theta < std::numbers::pi_v<float>) {
            px = axis + kCurlRadius * std::sin(theta);
            pz = kCurlRadius * (1 - std::cos(theta));
            const float light = std::cos(theta);
            shade = static_cast<std::uint8_t>(theta < std::numbers::pi_v<float> / 2 ? 170 + 85 * light
                                                                                     : 170 - 40 * light);
        } else {
            px = axis - (d - std::numbers::pi_v<float> * kCurlRadius);
            pz = 2 * kCurlRadius;
            shade = 210;
        }
    };
    for (int i = 0; i < kCurlColumns; ++i) {
        const float xa = i * step, xb = (i + 1) * step;
        float pa, pb, za, zb;
        std::uint8_t sa, sb;
        place(xa, pa, za, sa);
        place(xb, pb, zb, sb);
        const Vec2 pos[4] = {{pa, 0}, {pb, 0}, {pb, design_.y}, {pa, design_.y}};
        const float z[4] = {za, zb, zb, za};
        const float ua = xa / design_.x, ub = xb / design_.x;
        const float uv[8] = {ua, 0, ub, 0, ub, 1, ua, 1};
        const auto shade = static_cast<std::uint8_t>((sa + sb) / 2);
        quad(page.texture, Blend::Opaque, pos, uv, {shade, shade, shade}, 255, z);
    }
}

void GlesRenderer::drawTransition(const TransitionScene& tr) {
    const float p = static_cast<float>(std::clamp(tr.progress(), 0.0, 1.0));
    const int w = static_cast<int>(frame_.x), h = static_cast<int>(frame_.y);
    auto intoTarget = [&](Target& t, const Scene* scene) {
        if (!prepareTarget(t, w, h)) return false;
        beginPass(t.framebuffer, false);
        drawScene(scene);
        flush();
        return true;
    };
    switch (tr.kind()) {
    case TransitionKind::None:
    case TransitionKind::Fade: {
        // Through black: the old scene darkens, then the new one brightens.
        beginPass(0, false);
        drawScene(p < 0.5f ? tr.from() : tr.to());
        drawBlack(scaleAlpha(255, p < 0.5f ? p * 2 : (1 - p) * 2));
        flush();
        break;
    }
    case TransitionKind::TilesTopRight:
    case TransitionKind::TilesBottomLeft:
    case TransitionKind::StripsUp: {
        if (!intoTarget(targets_[0], tr.from())) break;
        beginPass(0, false);
        drawScene(tr.to());
        flush();
        const bool strips = tr.kind() == TransitionKind::StripsUp;
        const int cols = strips ? 1 : kTileColumns, rows = strips ? kStrips : kTileRows;
        const float tileW = design_.x / cols, tileH = design_.y / rows;
        // Each piece of the old scene starts to go at its own time: the
        // corner opposite the direction of travel first.
        constexpr float kSpread = 0.6f;
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                float order = strips ? static_cast<float>(j) / (rows - 1)
                                     : static_cast<float>(i + j) / static_cast<float>(cols + rows - 2);
                if (tr.kind() == TransitionKind::TilesBottomLeft) order = 1 - order;
                const float local = std::clamp((p - order * kSpread) / (1 - kSpread), 0.0f, 1.0f);
                if (local >= 1) continue;
                const Rect area{i * tileW, j * tileH, tileW, tileH};
                if (strips) drawTargetRect(targets_[0], area, {1, 1 - local}, scaleAlpha(255, 1 - local));
                else drawTargetRect(targets_[0], area, {1 - local, 1 - local}, 255);
            }
        }
        flush();
        break;
    }
    case TransitionKind::PageTurnForward:
    case TransitionKind::PageTurnBackward: {
        // Forward: the old page curls away from the new one under it.
        // Backward: the new page uncurls over the old one.
        const bool forward = tr.kind() == TransitionKind::PageTurnForward;
        if (!intoTarget(targets_[0], forward ? tr.from() : tr.to())) break;
        beginPass(0, depth_);
        drawScene(forward ? tr.to() : tr.from());
        flush();
        drawCurl(targets_[0], forward ? p : 1 - p);
        flush();
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// Reading the picture back

bool GlesRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    if (!hasPicture_) return false;
    width = static_cast<int>(frame_.x);
    height = static_cast<int>(frame_.y);
    if (width <= 0 || height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    readBound(rgba, offsetX_, offsetY_, width, height);
    return true;
}

void GlesRenderer::readBound(std::vector<std::uint8_t>& rgba, int left, int bottom, int width, int height) {
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows start at the bottom; images start at the top. The picture is
    // what a person sees: fully opaque.
    rgba.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[(height - 1 - y) * row], row, &rgba[y * row]);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool GlesRenderer::screenshot(const std::string& file) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    return readPixels(rgba, w, h) && writePng(file, w, h, rgba);
}

}  // namespace kite
