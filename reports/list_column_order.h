#pragma once
// Three-way orders for the compare callbacks of the list columns.
#include <optional>

#include "tournament/player.h"

enum class ListDirection { LowerFirst, HigherFirst };

template <class T>
int OrderValues(const T& x, const T& y, ListDirection direction)
{
    const int order = x < y ? -1 : (y < x ? 1 : 0);
    return direction == ListDirection::LowerFirst ? order : -order;
}

// Unset values follow every set one, in either direction.
template <class T>
int OrderOptional(const std::optional<T>& x, const std::optional<T>& y, ListDirection direction)
{
    if (!x || !y)
        return OrderValues(!x, !y, ListDirection::LowerFirst);
    return OrderValues(*x, *y, direction);
}

// Null players follow every player; otherwise the values of key decide.
template <class Key>
int OrderPlayers(const CPlayer* a, const CPlayer* b, ListDirection direction, Key key)
{
    if (a == nullptr || b == nullptr)
        return OrderValues(a == nullptr, b == nullptr, ListDirection::LowerFirst);
    return OrderValues(key(*a), key(*b), direction);
}

template <class Key>
int OrderPlayersOptional(const CPlayer* a, const CPlayer* b, ListDirection direction, Key key)
{
    if (a == nullptr || b == nullptr)
        return OrderValues(a == nullptr, b == nullptr, ListDirection::LowerFirst);
    return OrderOptional(key(*a), key(*b), direction);
}

// The opponent in g_CurrentRound, or null.
const CPlayer* CurrentOpponent(const CPlayer& player);
