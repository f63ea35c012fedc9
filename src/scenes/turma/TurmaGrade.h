#pragma once
/// The gift grid over the roster: a veil over the whole screen, a panel with the character's
/// avatar and whose gifts these are, four gift slots on plates with their names underneath, and
/// a button that closes it.
namespace platform {
class SceneObject;
class JsonValue;
}  // namespace platform
struct ValoresTurma;
class GradeDePresentes;

GradeDePresentes& BuildGradeDePresentes(platform::SceneObject& canvas, const ValoresTurma& turma,
                                        const platform::JsonValue& valores);
