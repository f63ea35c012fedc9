#pragma once
/// The player's settings, kept in the store under keys of our own (KEY_AJUSTE_*) and flushed at
/// once when changed, since a phone may kill the game the next moment:
///   music and effects volume  whole percents, 0 to 100 (default 100)
///   reduced motion            no camera glides, gentler particles and bounces (default off)
///   larger text               every screen text drawn larger where it fits (default off)
/// A stored value of the wrong kind or out of range reads as its default, with one log line per
/// key and run, and is left as it is until the player changes that setting. The global sound
/// switch is not one of these: it is never stored.
class Ajustes {
  public:
    Ajustes() = delete;

    static constexpr int VOLUME_MAXIMO = 100;

    static int VolumeMusica();
    static int VolumeEfeitos();
    static bool MovimentoReduzido();
    static bool TextoGrande();

    /// Volumes are held within 0 and VOLUME_MAXIMO.
    static void SetVolumeMusica(int percentual);
    static void SetVolumeEfeitos(int percentual);
    static void SetMovimentoReduzido(bool ligado);
    static void SetTextoGrande(bool ligado);

    /// Forgets which damaged values were reported (tests).
    static void EsqueceAvisos();
};
