#include "platform/core/JsonRanges.h"

#include "platform/core/Printable.h"

#include <sstream>

namespace platform {

namespace {

// A path's member names, each with its "[]"/"#" suffix kept apart.
struct Segment {
    std::string name, suffix;
};

std::vector<Segment> Split(const std::string& path) {
    std::vector<Segment> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        if (dot == std::string::npos) dot = path.size();
        std::string part = path.substr(start, dot - start);
        size_t cut = part.size();
        while (cut > 0 && (part[cut - 1] == '#' || part[cut - 1] == ']' || part[cut - 1] == '['))
            --cut;
        out.push_back({part.substr(0, cut), part.substr(cut)});
        start = dot + 1;
    }
    return out;
}

bool Matches(const std::string& pattern, const std::string& path) {
    const std::vector<Segment> p = Split(pattern), q = Split(path);
    if (p.size() != q.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i].suffix != q[i].suffix || (p[i].name != "*" && p[i].name != q[i].name))
            return false;
    return true;
}

}  // namespace

JsonRanges JsonRanges::FromJson(const JsonValue& table) {
    std::vector<Range> ranges;
    for (const std::string& key : table.Keys()) {
        const JsonValue& pair = table[key];
        if (!pair.IsArray()) continue;  // notes and the like
        if (pair.Size() != 2 || pair[size_t{0}].AsNumber() > pair[size_t{1}].AsNumber())
            throw JsonError(pair.Where() + " must be a range [smallest, largest]");
        ranges.push_back({key, pair[size_t{0}].AsNumber(), pair[size_t{1}].AsNumber()});
    }
    return JsonRanges(std::move(ranges));
}

const JsonRanges::Range* JsonRanges::Find(const std::string& path) const {
    for (const Range& r : ranges_)
        if (Matches(r.path, path)) return &r;
    return nullptr;
}

template <class Visit>
void JsonRanges::Walk(const JsonValue& v, const std::string& path, Visit& visit) const {
    if (v.IsObject()) {
        for (const std::string& key : v.Keys())
            Walk(v[key], path.empty() ? key : path + "." + key, visit);
    } else if (v.IsArray()) {
        visit(v, path + "#", static_cast<double>(v.Size()));
        for (const JsonValue& item : v.Items()) Walk(item, path + "[]", visit);
    } else if (v.IsNumber()) {
        visit(v, path, v.AsNumber());
    }
}

void JsonRanges::Check(const JsonValue& document) const {
    auto check = [this](const JsonValue& v, const std::string& path, double n) {
        const Range* r = Find(path);
        if (!r || (n >= r->min && n <= r->max)) return;
        if (v.IsArray())
            throw JsonError(v.Where() + " has " + ShortNumber(n) + " entries; it must have from " +
                            ShortNumber(r->min) + " to " + ShortNumber(r->max));
        throw JsonError(v.Where() + " is " + ShortNumber(n) + "; it must be from " +
                        ShortNumber(r->min) + " to " + ShortNumber(r->max));
    };
    Walk(document, "", check);
}

std::vector<std::string> JsonRanges::Uncovered(const JsonValue& document) const {
    std::vector<std::string> out;
    auto note = [this, &out](const JsonValue& v, const std::string& path, double) {
        if (!v.IsArray() && !Find(path)) out.push_back(path);
    };
    Walk(document, "", note);
    return out;
}

}  // namespace platform
