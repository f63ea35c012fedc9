#pragma once
/// The debug log: one plain line per message on standard error, exactly as written
/// (no time, no address), so that two identical headless runs print identical lines.
/// Tests can capture the lines instead of (or as well as) printing them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// Collects every line written while alive; restores the previous state when destroyed.
    class Capture {
      public:
        explicit Capture(bool alsoPrint = false);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& Lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        void Clear() { lines_.clear(); }

      private:
        std::vector<std::string> lines_;
        Capture* previous_;
        bool alsoPrint_;
        friend class Log;
    };

  private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace platform
