#pragma once
/// A recorded pointer script: lines "T down|move|up X Y", "T back", and "T focus-lost" /
/// "T focus-gained" (the window losing and getting back the focus, as when a call comes in; T in
/// game seconds, from 0 to kMaxSeconds; X Y in window pixels from the top-left corner), '#'
/// comments and blank lines ignored. Events come out in time order. A script is outside input: a
/// file that is not a regular file or is larger than kMaxBytes, a line with a missing, non-finite
/// or extra word, is refused with the line's number and the reason, the line's text made printable.
#include <istream>
#include <string>
#include <vector>

namespace platform {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, FocusLost, FocusGained };
    double atSeconds = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;
    int line = 0;
};

class InputScript {
  public:
    static constexpr double kMaxSeconds = 3600;
    static constexpr size_t kMaxBytes = 4 << 20;

    /// Throws std::runtime_error naming the line of the first mistake.
    static InputScript Parse(std::istream& in);
    static InputScript Load(const std::string& path);

    /// The events due at or before `nowSeconds` that were not taken yet.
    std::vector<ScriptEvent> TakeDue(double nowSeconds);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptEvent>& Events() const { return events_; }

  private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace platform
