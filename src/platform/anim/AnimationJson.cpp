// Scene data for clips and controllers. Every member is checked, unknown ones included, so a
// typo in the data stops the load with the place of the mistake instead of animating nothing.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimationLibrary.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// [[noreturn]] lets a function with a result, such as ReadCompare, end in a call to this without a
// return. The place grows as the readers go deeper, so a message can read: scene.json: clips[0]
// 'walk'.tracks[1].keys[2].time: expected a number.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw AnimationDataError(where + ": " + what);
}

// Runs before an object's members are read, so Member and the Or readers can count on having an
// object. It looks at the names that are present; a required one that is absent is left to Member,
// and an empty object passes.
void CheckObject(const Json& j, const std::string& where,
                 std::initializer_list<std::string_view> members) {
    if (!j.is_object()) Fail(where, "expected an object {...}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto m : members) known = known || it.key() == m;
        if (known) continue;
        std::string list;
        for (auto m : members) list += (list.empty() ? "" : ", ") + std::string(m);
        Fail(where, "unknown member '" + it.key() + "' (expected: " + list + ")");
    }
}

// The result refers into the parsed document, so it is good for as long as that document lives. A
// member set to null counts as present and is then refused by the type check of whoever reads it.
const Json& Member(const Json& j, const char* name, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) Fail(where, std::string("missing member '") + name + "'");
    return *it;
}

double Number(const Json& j, const std::string& where) {
    // The type is asked first because get<double>() on a text or a list throws the JSON library's
    // own error, which would not carry the place. Whole numbers pass too; true and false do not.
    if (!j.is_number() || !std::isfinite(j.get<double>())) Fail(where, "expected a number");
    return j.get<double>();
}

// The fallback stands in for an absent member alone. One that is present with the wrong type still
// stops the load, and the same goes for TextOr and BoolOr.
double NumberOr(const Json& j, const char* name, double fallback, const std::string& where) {
    auto it = j.find(name);
    return it == j.end() ? fallback : Number(*it, where + "." + name);
}

std::string Text(const Json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a text in quotes");
    return j.get<std::string>();
}

std::string TextOr(const Json& j, const char* name, std::string fallback,
                   const std::string& where) {
    auto it = j.find(name);
    return it == j.end() ? fallback : Text(*it, where + "." + name);
}

bool BoolOr(const Json& j, const char* name, bool fallback, const std::string& where) {
    auto it = j.find(name);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(where + "." + name, "expected true or false");
    return it->get<bool>();
}

// An absent list reads as an empty one, so callers loop zero times without a separate case. The
// empty list is static because the result is a reference and must outlive the call.
const Json& ArrayMember(const Json& j, const char* name, const std::string& where) {
    static const Json kEmpty = Json::array();
    auto it = j.find(name);
    if (it == j.end()) return kEmpty;
    if (!it->is_array()) Fail(where + "." + name, "expected a list [...]");
    return *it;
}

// Takes either letter case and answers -1 for other characters, so that HexColor can refuse the
// whole text with its own message.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns each pair of hex digits into a fraction of 255: "#FF880080" gives 1, 136/255 (about 0.53),
// 0 and 128/255 (about 0.50). With six digits alpha keeps its starting value of 1.
Color HexColor(const std::string& text, const std::string& where) {
    const std::string bad = "'" + text + "' is not a colour like \"#FF8800\" or \"#FF880080\"";
    // The length test also keeps text[i + 1] in range below: 7 characters have pairs at 1, 3 and
    // 5, and 9 characters add one at 7. Halving those positions gives channels 0 to 3.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(where, bad);
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 1; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) Fail(where, bad);
        channel[i / 2] = float(hi * 16 + lo) / 255.f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

// Each spelling gives four channels, with alpha 1 where it is left out, so colours with and
// without alpha can share a track. Time 0 and Linear are placeholders that ReadKey overwrites.
Keyframe ColorKey(const Json& v, const std::string& where, int& channels) {
    channels = 4;
    if (v.is_string()) {
        const Color c = HexColor(v.get<std::string>(), where);
        return {0, {c.r, c.g, c.b, c.a}, {}, Ease::Linear};
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        Fail(where, "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1");
    Keyframe k{0, {0, 0, 0, 1}, {}, Ease::Linear};
    for (size_t i = 0; i < v.size(); ++i)
        k.value[i] = float(Number(v[i], where + "[" + std::to_string(i) + "]"));
    return k;
}

// The value of one key, as the track's property wants it.
Keyframe KeyValue(const Json& v, AnimatedProperty p, const std::string& where, int& channels) {
    Keyframe k;
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            if (!v.is_array() || (v.size() != 2 && v.size() != 3))
                Fail(where, "expected [x, y] or [x, y, z]");
            // The count goes along with the key because [x, y] leaves value[2] at 0, which must be
            // told apart from a z given as 0.
            channels = int(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                k.value[i] = float(Number(v[i], where + "[" + std::to_string(i) + "]"));
            return k;
        case AnimatedProperty::Color:
            return ColorKey(v, where, channels);
        case AnimatedProperty::Active:
            if (!v.is_boolean()) Fail(where, "expected true or false");
            channels = 1;
            // Stored as 1 or 0 to fit the same value array as the numeric properties.
            k.value[0] = v.get<bool>() ? 1.f : 0.f;
            return k;
        case AnimatedProperty::Sprite:
            k.text = Text(v, where);
            if (k.text.empty()) Fail(where, "a sprite key needs a file name");
            // Zero channels, since the key's content is in text and the value array goes unused.
            channels = 0;
            return k;
        default:
            channels = 1;
            k.value[0] = float(Number(v, where));
            return k;
    }
}

// Takes the track by index and asks it for its property, since that decides how the value is read:
// 1 suits alpha, while active wants true or false.
void ReadKey(const Json& j, AnimationClip& clip, size_t track, const std::string& where) {
    CheckObject(j, where, {"time", "value", "ease"});
    const AnimatedProperty p = clip.Tracks()[track].Property();
    int channels = 0;
    Keyframe k = KeyValue(Member(j, "value", where), p, where + ".value", channels);
    k.timeSeconds = Number(Member(j, "time", where), where + ".time");
    const std::string ease = TextOr(j, "ease", "linear", where);
    // ParseEase writes k.ease when it succeeds, so this line both checks and sets it.
    if (!ParseEase(ease, k.ease))
        Fail(where + ".ease",
             "unknown ease '" + ease + "' (expected: linear, step, easeIn, easeOut, easeInOut)");
    // A std::invalid_argument from the clip is turned into an AnimationDataError with this key's
    // place. The handler in ReadClip catches std::invalid_argument alone and lets that through, so
    // the place is not added twice.
    try {
        clip.AddKey(track, std::move(k), channels);
    } catch (const std::invalid_argument& e) {
        Fail(where, e.what());
    }
}

void ReadTrack(const Json& j, AnimationClip& clip, const std::string& where) {
    CheckObject(j, where, {"path", "property", "name", "keys"});
    const std::string property = Text(Member(j, "property", where), where + ".property");
    AnimatedProperty p{};
    if (!ParseProperty(property, p))
        Fail(where + ".property", "unknown property '" + property +
                                      "' (expected: position, scale, rotation, color, alpha, "
                                      "active, sprite, float)");
    const std::string name = TextOr(j, "name", "", where);
    if (p != AnimatedProperty::Float && !name.empty())
        Fail(where + ".name", "only float tracks take a property name");
    // The track goes in before its keys because ReadKey finds it by index. The next line takes the
    // last track as the new one, so nothing else may be added in between.
    clip.AddTrack(TextOr(j, "path", "", where), p, name);
    const size_t track = clip.Tracks().size() - 1;
    const Json& keys = ArrayMember(j, "keys", where);
    // An absent list and an empty one both end here, since ArrayMember gives the same result for
    // them.
    if (keys.empty()) Fail(where, "the " + clip.Tracks()[track].Describe() + " has no keys");
    for (size_t i = 0; i < keys.size(); ++i)
        ReadKey(keys[i], clip, track, where + ".keys[" + std::to_string(i) + "]");
}

// Wrong JSON types are reported with the event's own place, while a std::invalid_argument from
// clip.Event is caught in ReadClip and reported with the clip's.
void ReadEvent(const Json& j, AnimationClip& clip, const std::string& where) {
    CheckObject(j, where, {"time", "function", "argument"});
    clip.Event(Number(Member(j, "time", where), where + ".time"),
               Text(Member(j, "function", where), where + ".function"),
               TextOr(j, "argument", "", where));
}

// The name is read first so that it can join the place in later messages: scene.json: clips[0]
// becomes scene.json: clips[0] 'walk'.
std::shared_ptr<AnimationClip> ReadClip(const Json& j, const std::string& at) {
    CheckObject(j, at, {"name", "length", "tracks", "events"});
    const std::string name = Text(Member(j, "name", at), at + ".name");
    if (name.empty()) Fail(at + ".name", "a clip needs a name");
    const std::string where = at + " '" + name + "'";
    auto clip = std::make_shared<AnimationClip>(name);
    try {
        // The [] operator of a const Json must not be used with an absent name, hence the contains
        // test. When there is no length, SetLength is not called at all.
        if (j.contains("length")) clip->SetLength(Number(j["length"], where + ".length"));
        const Json& tracks = ArrayMember(j, "tracks", where);
        for (size_t i = 0; i < tracks.size(); ++i)
            ReadTrack(tracks[i], *clip, where + ".tracks[" + std::to_string(i) + "]");
        const Json& events = ArrayMember(j, "events", where);
        for (size_t i = 0; i < events.size(); ++i)
            ReadEvent(events[i], *clip, where + ".events[" + std::to_string(i) + "]");
    } catch (const std::invalid_argument& e) {
        Fail(where, e.what());
    }
    return clip;
}

ParameterType ReadParameterType(const Json& j, const std::string& where) {
    const std::string t = Text(j, where);
    if (t == "trigger") return ParameterType::Trigger;
    if (t == "bool") return ParameterType::Bool;
    if (t == "int") return ParameterType::Int;
    if (t == "float") return ParameterType::Float;
    Fail(where, "unknown parameter type '" + t + "' (expected: trigger, bool, int, float)");
}

// Defaults are handed over as one float whatever the type: true becomes 1, false 0, 2.5 stays 2.5,
// and an absent default is 0.
float ParameterDefault(const Json& j, const std::string& where) {
    auto it = j.find("default");
    if (it == j.end()) return 0;
    if (it->is_boolean()) return it->get<bool>() ? 1.f : 0.f;
    return float(Number(*it, where + ".default"));
}

// "true" and "false" are words in quotes here. The caller reads the member through Text, so a bare
// JSON true is refused before it gets this far.
Compare ReadCompare(const std::string& c, const std::string& where) {
    static const std::pair<const char*, Compare> kCompares[] = {
        {"true", Compare::IsTrue}, {"false", Compare::IsFalse}, {"greater", Compare::Greater},
        {"less", Compare::Less},   {"equals", Compare::Equals}, {"notEqual", Compare::NotEqual},
    };
    for (auto& [name, value] : kCompares)
        if (c == name) return value;
    Fail(where,
         "unknown comparison '" + c + "' (expected: true, false, greater, less, equals, notEqual)");
}

void ReadTransition(const Json& j, AnimatorController& c, const std::string& where) {
    CheckObject(j, where,
                {"from", "to", "trigger", "exitTime", "canTransitionToSelf", "conditions"});
    std::string from = Text(Member(j, "from", where), where + ".from");
    // The controller is given an empty name for "*", so "from": "" has the same effect.
    if (from == "*") from.clear();
    const std::string to = Text(Member(j, "to", where), where + ".to");
    const std::string trigger = TextOr(j, "trigger", "", where);
    // Points at the transition held by the controller. Its conditions are added before another
    // transition is created, so the pointer need not survive the list growing.
    AnimatorTransition* t = nullptr;
    if (j.contains("exitTime")) {
        t = &c.AddExitTransition(from, to, Number(j["exitTime"], where + ".exitTime"));
        // AddExitTransition takes no trigger, so one given beside exitTime is added by hand as a
        // condition that must be true. Without this step the trigger in the data would be dropped
        // silently. The parameter is added first so that the condition has one to name.
        if (!trigger.empty()) {
            c.AddParameter(trigger, ParameterType::Trigger);
            c.AddCondition(*t, trigger, Compare::IsTrue);
        }
    } else {
        t = &c.AddTransition(from, to, trigger);
    }
    t->canTransitionToSelf = BoolOr(j, "canTransitionToSelf", true, where);
    const Json& conditions = ArrayMember(j, "conditions", where);
    for (size_t i = 0; i < conditions.size(); ++i) {
        const std::string at = where + ".conditions[" + std::to_string(i) + "]";
        CheckObject(conditions[i], at, {"parameter", "compare", "value"});
        // An absent value is passed as 0, so "compare": "greater" without a value asks for greater
        // than 0.
        c.AddCondition(*t, Text(Member(conditions[i], "parameter", at), at + ".parameter"),
                       ReadCompare(Text(Member(conditions[i], "compare", at), at + ".compare"),
                                   at + ".compare"),
                       float(NumberOr(conditions[i], "value", 0, at)));
    }
}

// The order follows what refers to what: parameters and states go in first, then the default state
// and the transitions that name them. A std::invalid_argument thrown on the way is given the
// controller's place by ReadController.
void ReadControllerBody(const Json& j, AnimatorController& c, const AnimationLibrary& library,
                        const std::string& where) {
    const Json& params = ArrayMember(j, "parameters", where);
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string at = where + ".parameters[" + std::to_string(i) + "]";
        CheckObject(params[i], at, {"name", "type", "default"});
        c.AddParameter(Text(Member(params[i], "name", at), at + ".name"),
                       ReadParameterType(Member(params[i], "type", at), at + ".type"),
                       ParameterDefault(params[i], at));
    }
    const Json& states = ArrayMember(j, "states", where);
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = where + ".states[" + std::to_string(i) + "]";
        CheckObject(states[i], at, {"name", "clip", "loop", "speed"});
        // Stays null for a state without a clip, and is passed to AddState that way.
        std::shared_ptr<const AnimationClip> clip;
        if (const std::string name = TextOr(states[i], "clip", "", at); !name.empty()) {
            // Asked first because library.Clip throws std::out_of_range for an unknown name. The
            // handler in ReadController does not catch that type, so it would leave the parser
            // without a place in the data.
            if (!library.HasClip(name))
                Fail(at + ".clip",
                     "no clip '" + name + "' in this data: define it under \"clips\"");
            clip = library.Clip(name);
        }
        c.AddState(Text(Member(states[i], "name", at), at + ".name"), clip,
                   BoolOr(states[i], "loop", false, at),
                   float(NumberOr(states[i], "speed", 1, at)));
    }
    if (j.contains("default")) c.SetDefaultState(Text(j["default"], where + ".default"));
    const Json& transitions = ArrayMember(j, "transitions", where);
    for (size_t i = 0; i < transitions.size(); ++i)
        ReadTransition(transitions[i], c, where + ".transitions[" + std::to_string(i) + "]");
    // Comes last, when parameters, states and transitions are all in, so the controller is checked
    // as a whole.
    c.Validate();
}

// The controller is filled while it can still be changed and then handed to the library, which
// keeps it as const. If the body fails, nothing has been added.
void ReadController(const Json& j, AnimationLibrary& library, const std::string& at) {
    CheckObject(j, at, {"name", "parameters", "states", "default", "transitions"});
    const std::string name = Text(Member(j, "name", at), at + ".name");
    const std::string where = at + " '" + name + "'";
    auto controller = std::make_shared<AnimatorController>();
    try {
        ReadControllerBody(j, *controller, library, where);
    } catch (const std::invalid_argument& e) {
        Fail(where, e.what());
    }
    // AddController reports a taken name without a place, so it is added here. This is a separate
    // try because errors from the body already carry their place and would get it a second time.
    // The plain place is enough, as that message names the controller itself.
    try {
        library.AddController(name, controller);
    } catch (const AnimationDataError& e) {
        Fail(at, e.what());
    }
}

}  // namespace

// Returns a complete library or throws: the library is local until the end, so a failed load
// leaves no half-filled one with the caller. Both lists are optional, and {} gives an empty
// library.
AnimationLibrary ParseAnimationLibrary(std::string_view jsonText, const std::string& source) {
    Json root;
    try {
        root = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const Json::parse_error& e) {
        Fail(source, std::string("not valid JSON (") + e.what() + ")");
    }
    CheckObject(root, source, {"clips", "controllers"});
    AnimationLibrary library;
    const Json& clips = ArrayMember(root, "clips", source);
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string at = source + ": clips[" + std::to_string(i) + "]";
        auto clip = ReadClip(clips[i], at);
        // AddClip refuses a taken name too, but its message could not say which entry of the list
        // is the second one.
        if (library.HasClip(clip->Name()))
            Fail(at, "a second clip named '" + clip->Name() + "': give each clip its own name");
        library.AddClip(clip);
    }
    // Controllers are read after the clips, whatever their order in the text, because states look
    // their clips up in the library.
    const Json& controllers = ArrayMember(root, "controllers", source);
    for (size_t i = 0; i < controllers.size(); ++i)
        ReadController(controllers[i], library,
                       source + ": controllers[" + std::to_string(i) + "]");
    return library;
}

}  // namespace platform
