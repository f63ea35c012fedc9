#include "menu/HistoriaInicial.h"

#include "platform/store/PreferenceStore.h"

bool HistoriaInicial::JaVista() {
    return platform::PreferenceStore::Current().GetInt(KEY_HISTORIA_VISTA, 0) == 1;
}

void HistoriaInicial::MarcaVista() {
    if (JaVista()) return;
    auto& store = platform::PreferenceStore::Current();
    store.SetInt(KEY_HISTORIA_VISTA, 1);
    store.Flush();
}
