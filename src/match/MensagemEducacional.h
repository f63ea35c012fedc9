#pragma once
/// The 43 educational messages, shown one per match in list order, wrapping after the last;
/// the position lives in the store ("IndiceMensagem"), so the rotation goes on across sessions.
#include <array>
#include <string>

class MensagemEducacional {
  public:
    static constexpr int QUANTIDADE = 43;
    static const std::array<std::string, QUANTIDADE>& mensagens();
    /// The message at the stored index (mod 43), then stores the next index.
    static std::string GetMensagem();
};
