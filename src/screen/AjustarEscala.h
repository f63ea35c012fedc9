#pragma once
/// Gives listed objects fixed local scales (AjustarEscala) or local positions (AjustarPosicao)
/// when the screen's shape, width / height, lies in [aspectRatioMin, aspectRatioMax]: entry i of
/// the vectors belongs to entry i of `objetos`, for the first `quantidadeItensParaEscalar`
/// entries. Missing or destroyed objects are skipped; a count beyond either list stops at the
/// shorter one. Checked at creation, and again whenever the window changes size: a shape that
/// leaves the range puts back the values the objects had before.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class AjusteDeTela : public platform::Component {
  public:
    float aspectRatioMin = 0, aspectRatioMax = 0;
    int quantidadeItensParaEscalar = 0;
    std::vector<platform::Ref<platform::SceneObject>> objetos;

    void Awake() override;
    void Update() override;

  protected:
    virtual const std::vector<platform::Vec3>& Valores() const = 0;
    virtual platform::Vec3& Alvo(platform::SceneObject& objeto) const = 0;

  private:
    void Aplica();
    std::vector<platform::Vec3> originais_;
    platform::Vec2 telaVista_{-1, -1};
};

class AjustarEscala : public AjusteDeTela {
  public:
    std::vector<platform::Vec3> novosScales;
    LNL_CLONEABLE(AjustarEscala)

  protected:
    const std::vector<platform::Vec3>& Valores() const override { return novosScales; }
    platform::Vec3& Alvo(platform::SceneObject& objeto) const override;
};

class AjustarPosicao : public AjusteDeTela {
  public:
    std::vector<platform::Vec3> novasPosicoes;
    LNL_CLONEABLE(AjustarPosicao)

  protected:
    const std::vector<platform::Vec3>& Valores() const override { return novasPosicoes; }
    platform::Vec3& Alvo(platform::SceneObject& objeto) const override;
};
