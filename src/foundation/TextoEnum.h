#pragma once
/// Text forms of the game's enumerations. Every enumeration of the vocabulary lists its members
/// in declaration order with their declared names; the text form of a member is that name,
/// case included, and a value outside the list reads as its decimal number. Finding a member
/// by name compares the text with each member's text form, exactly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Specialised next to each enumeration: `static constexpr std::array<Membro<E>, N> lista`.
template <class E>
struct MembrosEnum;

template <class E>
struct Membro {
    E valor;
    std::string_view nome;
};

template <class E>
concept EnumDoJogo = requires {
    MembrosEnum<E>::lista;
};

/// Every member in declaration order.
template <EnumDoJogo E>
constexpr const auto& Members() {
    return MembrosEnum<E>::lista;
}

template <EnumDoJogo E>
constexpr int32_t ToInt(E e) {
    return static_cast<int32_t>(e);
}

template <EnumDoJogo E>
std::string ToString(E e) {
    for (const auto& m : Members<E>())
        if (m.valor == e) return std::string(m.nome);
    return std::to_string(ToInt(e));
}

/// The member whose text form is exactly `nome`; nullopt for any other text.
template <EnumDoJogo E>
constexpr std::optional<E> FromString(std::string_view nome) {
    for (const auto& m : Members<E>())
        if (m.nome == nome) return m.valor;
    return std::nullopt;
}

/// True when `e` is one of the declared members (a value read from outside may be none).
template <EnumDoJogo E>
constexpr bool IsMember(E e) {
    for (const auto& m : Members<E>())
        if (m.valor == e) return true;
    return false;
}

/// Letters A to Z become a to z; every other byte is kept.
std::string ToLowerAscii(std::string_view texto);
