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
        std::erase_if(vivos_, [](const platform::Ref<T>& v) { return !v; });
    }
    void Ve(T& coisa) {
        for (const platform::Ref<T>& v : vivos_)  // all alive: the frame's first call pruned
            if (v.Address() == &coisa) return;
        vivos_.emplace_back(coisa);
        ++contados_;
    }
    int Contados() const { return contados_; }

  private:
    std::vector<platform::Ref<T>> vivos_;
    int contados_ = 0;
};
