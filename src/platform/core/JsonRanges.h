#pragma once
/// The ranges that the numbers of a JSON document must keep, by path, and the check of a
/// document against them. A path names members with dots ("partida.tempoDeJogo"); "[]" stands
/// for every entry of a list ("niveis.lixosPorDisparo[]"), "#" for a list's number of entries
/// ("piscar.intervalos#"), and a member "*" for any member of an object ("rabiscos.*.volume").
/// Both ends of a range are allowed.
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace platform {

class JsonRanges {
  public:
    struct Range {
        std::string path;
        double min = 0, max = 0;
    };

    JsonRanges() = default;
    explicit JsonRanges(std::vector<Range> ranges) : ranges_(std::move(ranges)) {}
    /// From an object {"path": [min, max], ...}; a malformed entry throws JsonError.
    static JsonRanges FromJson(const JsonValue& table);

    /// Throws JsonError naming the first number out of its range, or the first list with too
    /// few or too many entries ("jogo.json: partida.tempoDeJogo is -5; it must be from 5 to
    /// 900").
    void Check(const JsonValue& document) const;
    /// The paths of numbers that no range covers, as the document writes them.
    std::vector<std::string> Uncovered(const JsonValue& document) const;

  private:
    const Range* Find(const std::string& path) const;
    template <class Visit>
    void Walk(const JsonValue& v, const std::string& path, Visit& visit) const;

    std::vector<Range> ranges_;
};

}  // namespace platform
