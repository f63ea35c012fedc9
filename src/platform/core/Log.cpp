#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {
Log::Capture* g_capture = nullptr;
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Warnings and errors carry a short prefix so that a reader tells them from game lines;
    // game lines are printed untouched.
    std::string line;
    if (level == LogLevel::Warning) line = "aviso: ";
    if (level == LogLevel::Error) line = "erro: ";
    line.append(message);
    if (g_capture) {
        g_capture->lines_.push_back(line);
        if (!g_capture->alsoPrint_) return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Capture::Capture(bool alsoPrint) : previous_(g_capture), alsoPrint_(alsoPrint) {
    g_capture = this;
}

Log::Capture::~Capture() {
    g_capture = previous_;
}

bool Log::Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
