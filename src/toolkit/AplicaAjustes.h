#pragma once
/// Hands the player's stored settings (Ajustes) to the engine: the music and effects volumes of
/// every sound player and the size of every screen text. Every scene does it as it is built
/// (with its SoundManager); the settings screen does it again at each change, so the child
/// hears and sees the change at once. Reduced motion makes every particle effect gentler here;
/// the camera and the buttons read it where their motion is made.
void AplicaAjustes();

/// How much larger the text is drawn with the larger-text setting.
inline constexpr float ESCALA_TEXTO_GRANDE = 1.25f;
/// The share of particles, and of their speed, with reduced motion.
inline constexpr float INTENSIDADE_CALMA = 0.5f;
/// How high a button hops with reduced motion, as a share of its usual hop.
inline constexpr float SALTO_CALMO = 0.5f;
/// A camera move with reduced motion: a cut, seconds.
inline constexpr float DESLIZE_CALMO = 0.05f;
