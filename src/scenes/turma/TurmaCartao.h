#pragma once
/// One roster card as the scene lays it out: a white card with a band in the character's colour,
/// the round avatar on the band, the name, the profile, stars and record, the chest, the play
/// button (or the grey locked one) and the locked line. PersonagemMono fills it in.
namespace platform {
class SceneObject;
class JsonValue;
}  // namespace platform
struct PersonagemDaTurma;

platform::SceneObject& BuildCartao(platform::SceneObject& tira, const PersonagemDaTurma& p,
                                   const platform::JsonValue& valores);
