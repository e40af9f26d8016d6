/*
 * Draws a batch of textured quads with OpenGL ES 2. The constructor binds one vertex and one index
 * buffer and sets the attribute layout; draw() relies on these staying in place, refills the
 * vertex buffer and issues one indexed call. Shader programs are kept by texture count and by
 * whether a colour matrix applies, and programFor() builds one when it is first needed. The
 * context must be current throughout, and the caller binds the framebuffer and sets the viewport.
 */
#include "platform/sdl/gl_pipeline.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <bit>
#include <cstddef>
#include <stdexcept>

#include "platform/sdl/gl_texture.h"

namespace glovane {
namespace {

using Corner = QuadBatch::Corner;

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(Corner, position)},
    {"cornerUv", 2, GL_FLOAT, offsetof(Corner, uv)},
    {"cornerColour", 4, GL_UNSIGNED_BYTE, offsetof(Corner, colour)},
    {"cornerSlot", 1, GL_FLOAT, offsetof(Corner, slot)},
}};

constexpr std::array<GLushort, 6> kTrianglesOfQuad{0, 1, 2, 0, 2, 3};

constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position, cornerUv;
    attribute vec4 cornerColour;
    attribute float cornerSlot;
    varying vec2 uv;
    varying vec4 colour;
    varying float slot;
    void main() {
        uv = cornerUv;
        colour = cornerColour;
        slot = cornerSlot;
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    })";

// Medium precision cannot address every pixel of a 2048-wide page.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D textures[{count}];
    uniform mat3 colourMatrix;
    varying vec2 uv;
    varying vec4 colour;
    varying float slot;
    void main() {{
        vec4 pixel;
        {sample}
        {recolour}
        gl_FragColor = pixel * colour;
    }})";

std::string fragmentShader(std::size_t textureCount, bool hasColourMatrix) {
    // GLES 2 cannot index samplers by a variable.
    std::string sample;
    // For two textures this gives "if (slot < 0.5) pixel = texture2D(textures[0], uv); else pixel
    // = texture2D(textures[1], uv);". The last slot needs no test.
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        if (slot + 1 < textureCount) sample += fmt::format("if (slot < {}.5) ", slot);
        sample += fmt::format("pixel = texture2D(textures[{}], uv);", slot);
        if (slot + 1 < textureCount) sample += " else ";
    }
    // Colours are already multiplied by alpha, so no channel may exceed it. With the vector on the
    // left, three consecutive values of the matrix data weigh one output channel.
    const char* recolour =
        hasColourMatrix ? "pixel.rgb = clamp(pixel.rgb * colourMatrix, 0.0, pixel.a);" : "";
    return fmt::format(fmt::runtime(kFragmentShader), fmt::arg("count", textureCount),
                       fmt::arg("sample", sample), fmt::arg("recolour", recolour));
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(std::size_t textureCount, bool hasColourMatrix) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(textureCount, hasColourMatrix).c_str());
    // Takes effect at linking, so it must come before. Fixed numbers let the one attribute setup
    // in the constructor serve every program.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    // A shader that failed to compile shows up here too, as the program then cannot link.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver cannot build OpenGL ES 2 shaders");

    constexpr std::array<GLint, QuadBatch::kMostTextures> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
    // glUniform1iv acts on the program in use; sampler i then reads texture unit i.
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "textures"), static_cast<GLsizei>(textureCount),
                 kUnits.data());
    return program;
}

void chooseBlend(Blend blend) {
    // The source is premultiplied, so Normal adds it whole. The erasing modes draw no colour and
    // only scale down what is there: a source value of 0.25 leaves 0.75 of it.
    switch (blend) {
        case Blend::Normal:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add:
            return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::EraseByColour:
            return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
        case Blend::EraseByAlpha:
            return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

template <class T>
void fillBuffer(GLenum kind, const std::vector<T>& content, GLenum usage) {
    glBufferData(kind, static_cast<GLsizeiptr>(content.size() * sizeof(T)), content.data(), usage);
}

}  // namespace

GlPipeline::GlPipeline() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    std::vector<GLushort> indices;
    // The second quad gets 4, 5, 6, 4, 6, 7. Indices have 16 bits, so kMostQuads may be at most
    // 16384.
    for (std::size_t quad = 0; quad < QuadBatch::kMostQuads; ++quad) {
        for (const GLushort corner : kTrianglesOfQuad)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);

    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glEnableVertexAttribArray(i);
        // Bytes are scaled to the range 0 to 1, and floats pass unchanged. With a buffer bound,
        // the pointer is read as an offset into it.
        glVertexAttribPointer(i, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Corner),
                              std::bit_cast<const void*>(attribute.offset));
    }
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (std::size_t count = 1; count <= QuadBatch::kMostTextures; count *= 2) programFor(count, false);
}

void GlPipeline::draw(const QuadBatch& batch, Size area, bool topRowFirst) {
    const auto& textures = batch.textures();
    // Rounding up keeps the number of programs small: three textures use the program for four, and
    // unit 3 repeats texture 3 % 3 = 0. The batch must hold at least one texture.
    const std::size_t unitCount = std::bit_ceil(textures.size());
    const Program& program = programFor(unitCount, batch.colourMatrix().has_value());
    glUseProgram(program.name);
    const float up = topRowFirst ? -1 : 1;
    // For a width of 800, x = 0 gives -1 and x = 800 gives 1. With topRowFirst y is flipped, so y
    // = 0 lands at 1 instead of -1.
    glUniform4f(program.projection, 2 / area.width, up * 2 / area.height, -1, -up);
    if (const auto& matrix = batch.colourMatrix()) {
        glUniformMatrix3fv(program.colourMatrix, 1, GL_FALSE, matrix->data());
    }
    // Spare units repeat a texture of the batch: what they held before may be the target itself.
    for (std::size_t unit = 0; unit < unitCount; ++unit) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*textures[unit % textures.size()]).name());
    }
    chooseBlend(batch.blend());
    fillBuffer(GL_ARRAY_BUFFER, batch.corners(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.corners().size() / 4 * kTrianglesOfQuad.size()),
                   GL_UNSIGNED_SHORT, nullptr);
}

const GlPipeline::Program& GlPipeline::programFor(std::size_t textureCount, bool hasColourMatrix) {
    Program& program = programs_[{textureCount, hasColourMatrix}];
    // A new entry has name 0, which OpenGL gives to no program. If building throws, it stays 0 and
    // the next call tries again.
    if (program.name == 0) {
        const GLuint name = buildProgram(textureCount, hasColourMatrix);
        program = {name, glGetUniformLocation(name, "projection"),
                   glGetUniformLocation(name, "colourMatrix")};
    }
    return program;
}

}  // namespace glovane
