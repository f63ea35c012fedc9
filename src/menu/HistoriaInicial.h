#pragma once
/// Whether the story comic has been shown to this player: it plays before the first visit to
/// the map and is then only reached from the opening screen's story button. Kept in the saved
/// progress under KEY_HISTORIA_VISTA (1 once seen), written to disk at once.
class HistoriaInicial {
  public:
    static constexpr const char* KEY_HISTORIA_VISTA = "HistoriaVista";

    static bool JaVista();
    static void MarcaVista();
};
