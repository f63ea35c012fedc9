#pragma once
/// Builds one of `modelos`, drawn at random, as a child of its object at the object's world
/// position, unrotated, when first active.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

class ModeloRandom : public platform::Component {
  public:
    std::vector<platform::ObjectTemplate> modelos;

    void Start() override;

    LNL_CLONEABLE(ModeloRandom)
};
