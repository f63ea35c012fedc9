#pragma once
/// Hands the player's stored settings (Ajustes) to the engine: the music and effects volumes of
/// every sound player and the size of every screen text. Every scene does it as it is built
/// (with its SoundManager); the settings screen does it again at each change, so the child
/// hears and sees the change at once. Reduced motion is read where the motion is made.
void AplicaAjustes();

/// How much larger the text is drawn with the larger-text setting.
inline constexpr float ESCALA_TEXTO_GRANDE = 1.25f;
