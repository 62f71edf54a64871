#pragma once
#include <GLES2/gl2.h>

#include <initializer_list>
#include <string>

namespace kite {

// Compiles a vertex and a fragment shader and links them into a program, with
// the attributes bound to locations 0, 1, 2... in the order given. Returns the
// program (the caller owns it), or 0 when a step fails; the failure is said on
// the log with the driver's own message, naming the program and the shader.
GLuint buildShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          std::initializer_list<const char*> attributes);

}  // namespace kite
