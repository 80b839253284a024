/*
 * Draws batches of textured, tinted triangles with OpenGL ES 2 and keeps the programs, the vertex
 * buffer and the headless target in one Device. A frame runs as beginFrame, setVertices, then a
 * draw for each stretch of vertices that shares a state; finish or readPixels come after. device()
 * makes the Device at first use, and forgetContext drops it so that the next use builds it again.
 * Without a window, beginFrame binds a framebuffer of its own, which the draws and readPixels then
 * use.
 */
#include "platform/Gl.h"

#include "platform/Window.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace vaq {
namespace {

// Both programs bind these same locations, so one description of the vertices serves either
// program.
enum Attribute : GLuint { kPosition, kTexturePosition, kColor };

// Maps pixels from the top left to clip space, where y points up. In an 800 by 600 frame `pixel`
// is (2/800, -2/600): position (0, 0) lands on (-1, 1), and (400, 300) on the centre (0, 0).
constexpr const char* kVertexShader = R"(
    uniform vec2 pixel;
    attribute vec2 position;
    attribute vec2 texturePosition;
    attribute vec4 color;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * pixel + vec2(-1.0, 1.0), 0.0, 1.0);
        uv = texturePosition;
        tint = color;
    })";

// GLSL ES gives fragment floats no default precision, so one must be declared. Medium precision
// may be too coarse to address single texels of a large page, hence high where the driver has it.
constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D page;
    varying vec2 uv;
    varying vec4 tint;)";
constexpr const char* kPlainBody = "void main() { gl_FragColor = texture2D(page, uv) * tint; }";
// The weights add up to 1, so white stays white. Since the sum is linear, a colour premultiplied
// by alpha gives a grey that is premultiplied too, and alpha passes unchanged.
constexpr const char* kGreyBody = R"(
    void main() {
        vec4 c = texture2D(page, uv) * tint;
        gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);
    })";

struct Device {
    GLuint plainProgram = 0;
    GLuint greyProgram = 0;
    GLuint framebuffer = 0; // headless only
    GLuint framebufferTexture = 0;
    GLint maxTextureSize = 0;
    // The size of the last frame begun. beginFrame sets up target, viewport and uniforms only when
    // this changes, and draw needs its height to flip the scissor box.
    PixelSize size;
    GLuint vertexBuffer = 0;
    bool statesCompiled = false;
};

// Empty before the first use and after forgetContext; its ids mean nothing outside the context
// they were made in.
std::optional<Device> current;

// The compile status is not read here: a shader that failed to compile makes the link fail, which
// buildProgram does check. Deleting the shader only marks it, as the program it is attached to
// keeps it alive.
void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentBody)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentBody);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexturePosition, "texturePosition");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver cannot build the shaders");
    return program;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset)
{
    // Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0; floats pass as they
    // are. The offset counts from the start of the bound buffer, though the call takes it as a
    // pointer.
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(
        attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Gl::Vertex), reinterpret_cast<const void*>(offset));
}

void useVertices(GLuint buffer)
{
    // Each attribute remembers the buffer bound while it is described, so the binding comes first.
    // It also stays bound afterwards, and setVertices fills whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Gl::Vertex, x));
    describeAttribute(kTexturePosition, 2, GL_FLOAT, offsetof(Gl::Vertex, u));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Gl::Vertex, color));
}

Device& device()
{
    if (current)
        return *current;
    Window::requireGl();
    Device made{buildProgram(kPlainBody), buildProgram(kGreyBody)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &made.maxTextureSize);
    glGenBuffers(1, &made.vertexBuffer);
    useVertices(made.vertexBuffer);
    // Colours are already multiplied by their alpha, so the source is added whole and only what
    // lies beneath is scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows of 16-bit pixels need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return current.emplace(made);
}

GLenum pixelType(PixelFormat format)
{
    return format == PixelFormat::Rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

// Leaves the new texture bound, which compileOpaqueStates relies on for its parameters. Only level
// 0 exists, while the default minifying filter wants mipmaps: the texture can be sampled only once
// a filter without them is set, as draw does. Null pixels reserve the storage without filling it.
GLuint newTexture(
    PixelSize size, const void* pixels, PixelFormat format = PixelFormat::Rgba8888, GLenum order = GL_RGBA)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(
        GL_TEXTURE_2D, 0, static_cast<GLint>(order), size.width, size.height, 0, order, pixelType(format), pixels);
    return texture;
}

// A window's pixels are kept blue first, and the software renderer skips what an opaque quad covers only in that
// order: the picture drawn without a window keeps them so too, where the driver can.
GLenum ownBufferOrder()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool blueFirst =
        extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    return blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

void resizeOwnBuffer(Device& gpu)
{
    if (!gpu.framebuffer)
        glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    // On the first call the id is 0, which OpenGL ignores.
    glDeleteTextures(1, &gpu.framebufferTexture);
    gpu.framebufferTexture = newTexture(gpu.size, nullptr, PixelFormat::Rgba8888, ownBufferOrder());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.framebufferTexture, 0);
    // A driver may know the blue-first order and still not draw into it; the buffer is then made
    // again as RGBA.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteTextures(1, &gpu.framebufferTexture);
        gpu.framebufferTexture = newTexture(gpu.size, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.framebufferTexture, 0);
    }
}

// The software renderer compiles a shader for each drawing state the first time it draws with it, which takes it 10
// to 45 ms; its disk cache keeps only some of them from one run to the next. The opaque states, which a screen's first
// frame may well be the first to need, are compiled before the first frame, for the target that it draws into.
// A state differs by the format of the page and by whether each of its sides is a power of two.
void compileOpaqueStates(Device& gpu)
{
    gpu.statesCompiled = true;
    // A triangle that covers no pixel, from a buffer of its own: the frame's vertices are already in the other.
    constexpr Gl::Vertex kNothing[3]{};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    useVertices(buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kNothing, kNothing, GL_STATIC_DRAW);
    glUseProgram(gpu.plainProgram);
    glDisable(GL_BLEND);
    for (const PixelFormat format : {PixelFormat::Rgba8888, PixelFormat::Rgba4444}) {
        // 1 is a power of two and 3 is not, so these four sizes cover each pairing of sides. With
        // two formats and two filters that makes 16 draws.
        for (const PixelSize size : {PixelSize{1, 1}, PixelSize{1, 3}, PixelSize{3, 1}, PixelSize{3, 3}}) {
            GLuint texture = newTexture(size, nullptr, format);
            // OpenGL ES 2 cannot sample a texture with a side of 3 under the default repeat mode.
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
            for (const GLint filter : {GL_LINEAR, GL_NEAREST}) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
                glDrawArrays(GL_TRIANGLES, 0, 3);
            }
            glDeleteTextures(1, &texture);
        }
    }
    // The attributes must point at the frame's buffer again before this one goes, or the frame's
    // draws would not read their own vertices.
    useVertices(gpu.vertexBuffer);
    glDeleteBuffers(1, &buffer);
}

} // namespace

Gl::TextureId Gl::createTexture(const Bitmap& bitmap)
{
    if (std::max(bitmap.size.width, bitmap.size.height) > device().maxTextureSize)
        return 0;
    return newTexture(bitmap.size, bitmap.pixels.data(), bitmap.format);
}

Gl::TextureId Gl::createTexture(PixelSize size, PixelFormat format)
{
    if (std::max(size.width, size.height) > device().maxTextureSize)
        return 0;
    return newTexture(size, nullptr, format);
}

void Gl::fillRows(TextureId texture, const Bitmap& bitmap, int firstRow, int rowCount)
{
    device();
    glBindTexture(GL_TEXTURE_2D, texture);
    // Widened before multiplying, so that a large bitmap does not overflow an int. At 100 pixels
    // of 4 bytes a row, firstRow 10 starts 4000 bytes in. The rows land at the same height in the
    // texture as they have in the bitmap.
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(bitmap.size.width) * Bitmap::bytesPerPixel(bitmap.format);
    const auto* rows = bitmap.pixels.data() + firstRow * rowBytes;
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, firstRow, bitmap.size.width, rowCount, GL_RGBA, pixelType(bitmap.format), rows);
}

void Gl::fillArea(TextureId texture, const Bitmap& bitmap, int x, int y)
{
    device();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.size.width, bitmap.size.height, GL_RGBA, pixelType(bitmap.format),
        bitmap.pixels.data());
}

void Gl::deleteTexture(TextureId texture)
{
    // Without a Device there is nothing to delete, and none is built just for that.
    if (current && texture)
        glDeleteTextures(1, &texture);
}

void Gl::beginFrame(PixelSize size)
{
    Device& gpu = device();
    if (gpu.size != size) {
        gpu.size = size;
        if (!Window::isOpen())
            resizeOwnBuffer(gpu);
        glViewport(0, 0, size.width, size.height);
        // A uniform belongs to its program and is set on the one in use, so each program takes its
        // turn.
        for (const GLuint program : {gpu.plainProgram, gpu.greyProgram}) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "pixel"), 2.0f / size.width, -2.0f / size.height);
        }
    }
    // Comes after the target is bound and the uniforms are set, as the states are compiled for
    // that target.
    if (!gpu.statesCompiled)
        compileOpaqueStates(gpu);
    // A clear obeys the scissor box, so the last draw's box would otherwise leave the rest of the
    // old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void Gl::setVertices(std::span<const Vertex> vertices)
{
    device();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void Gl::draw(int firstVertex, int vertexCount, const State& state)
{
    const Device& gpu = device();
    glUseProgram(state.grey ? gpu.greyProgram : gpu.plainProgram);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // In OpenGL ES 2 filter and wrapping belong to the texture, not to the draw. They are set
    // after the binding, every time, since the same texture may be drawn with another state.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, state.smoothing ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, state.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    (state.blending ? glEnable : glDisable)(GL_BLEND);
    const Scissor& box = state.scissor;
    // OpenGL counts rows from the bottom. In a frame 600 high, a box from top 10 to bottom 110
    // starts at 600 - 110 = 490 and is 100 high.
    glScissor(box.left, gpu.size.height - box.bottom, box.right - box.left, box.bottom - box.top);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void Gl::finish()
{
    device();
    glFinish();
}

Bitmap Gl::readPixels()
{
    Bitmap bitmap(device().size);
    const auto [width, height] = bitmap.size;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The rows arrive bottom first.
    const auto row = [&](int y) { return bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * bitmap.size.width * 4; };
    // Stops at half the height: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays where it
    // is.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return bitmap;
}

void Gl::forgetContext()
{
    current.reset();
}

} // namespace vaq
