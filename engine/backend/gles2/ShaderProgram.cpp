/*
 * Builds a GL program in two stages and gives back everything it made when a stage fails.
 * buildShaderProgram sends both sources through compile, links the two shaders and checks the
 * result; infoLog fetches the driver's message for either kind of object. All of it needs a
 * current GL context.
 */
#include "engine/backend/gles2/ShaderProgram.h"

#include <vector>

#include "engine/log/Log.h"

namespace kite {

namespace {

// The driver's info log of a shader or a program, without its trailing newline.
template <class GetLength, class GetText>
std::string infoLog(GLuint object, GetLength getLength, GetText getText) {
    // Shaders and programs have separate GL queries of the same shape, so the caller passes the
    // matching pair. The reported length counts the terminating null, so 1 means an empty log.
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return "no message from the driver";
    std::vector<char> text(static_cast<std::size_t>(length));
    getText(object, length, nullptr, text.data());
    std::string out(text.data());
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    return out;
}

GLuint compile(const std::string& name, GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    if (!s) {
        warn("shader program '" + name + "': cannot create a shader");
        return 0;
    }
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const char* which = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
        warn("shader program '" + name + "': the " + which + " shader does not compile: " +
             infoLog(s, glGetShaderiv, glGetShaderInfoLog));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint buildShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          std::initializer_list<const char*> attributes) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before either is checked, so errors in both reach the log in one
    // run. Whichever shader did compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    GLuint location = 0;
    // Bindings take effect only at link time, so they come before glLinkProgram. With two
    // attributes named, the first gets location 0 and the second 1.
    for (const char* attribute : attributes) glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        warn("shader program '" + name + "' does not link: " + infoLog(program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace kite
