#pragma once
/// Counts scene things of type T once each, over the frames they are seen in. Call EsqueceOsIdos
/// once a frame before the frame's Ve calls: a thing seen again while it lives counts once, and a
/// new one counts as new even when it was made where a gone one was (an address is no identity).
#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

template <class T>
class VistosUmaVez {
  public:
    void EsqueceOsIdos() {
        std::erase_if(vivos_, [](const Visto& v) { return !v.ref; });
    }
    void Ve(T& coisa) {
        for (const Visto& v : vivos_)
            if (v.endereco == &coisa) return;
        vivos_.push_back({platform::Ref<T>(coisa), &coisa});
        ++contados_;
    }
    int Contados() const { return contados_; }

  private:
    struct Visto {
        platform::Ref<T> ref;
        const T* endereco = nullptr;  // compared only while `ref` lives
    };
    std::vector<Visto> vivos_;
    int contados_ = 0;
};
