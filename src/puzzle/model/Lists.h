#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// The few things that the rules keep doing with their lists and maps. A test may be a member: `&CellData::IsIce`.
namespace Lists
{
template <class Items, class Item>
bool Contains(const Items& items, const Item& item)
{
    return std::ranges::find(items, item) != items.end();
}

template <class Items, class Test>
auto Where(const Items& items, Test test)
{
    std::vector<typename Items::value_type> kept;
    std::ranges::copy_if(items, std::back_inserter(kept), test);
    return kept;
}

// The items that pass, or all of them if none does.
template <class Item, class Test>
std::vector<Item> Preferring(const std::vector<Item>& items, Test test)
{
    std::vector<Item> preferred = Where(items, test);
    return preferred.empty() ? items : preferred;
}

template <class Items, class Item>
std::vector<Item> Without(const Items& items, const std::vector<Item>& unwanted)
{
    return Where(items, [&](const Item& item) { return !Contains(unwanted, item); });
}

// Null if no item passes.
template <class Item, class Test>
Item* FirstWhere(const std::vector<Item*>& items, Test test)
{
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : *found;
}

// The first item that passes together with a later one, and that one.
template <class Item, class Test>
std::optional<std::pair<Item, Item>> FirstTwo(const std::vector<Item>& items, Test test)
{
    for (auto first = items.begin(); first != items.end(); ++first)
    {
        const auto second =
            std::find_if(first + 1, items.end(), [&](const Item& later) { return test(*first, later); });
        if (second != items.end())
            return std::pair(*first, *second);
    }
    return std::nullopt;
}

template <class Item>
void Append(std::vector<Item>& items, const std::vector<Item>& more)
{
    items.insert(items.end(), more.begin(), more.end());
}

template <class Item>
Item TakeAt(std::vector<Item>& items, size_t index)
{
    Item item = std::move(items[index]);
    items.erase(items.begin() + index);
    return item;
}

// Takes one item out at random. There must be one.
template <class Item>
Item Draw(std::vector<Item>& items)
{
    return TakeAt(items, Random::Index(items.size()));
}

// Moves items at random from `pool` to `chosen`, until that holds `count` or the pool is empty.
template <class Item>
void DrawUpTo(int count, std::vector<Item>& pool, std::vector<Item>& chosen)
{
    while (std::ssize(chosen) < count && !pool.empty())
        chosen.push_back(Draw(pool));
}

template <class Item>
void InsertAtRandom(std::vector<Item>& items, Item item)
{
    items.insert(items.begin() + Random::Index(items.size() + 1), std::move(item));
}

// Every order is as likely as any other.
template <class Item>
std::vector<Item> InRandomOrder(std::vector<Item> items)
{
    Random::Shuffle(items);
    return items;
}

template <class Map>
auto Keys(const Map& map)
{
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// The lists of a map, one after the other.
template <class Map>
typename Map::mapped_type Flatten(const Map& lists)
{
    typename Map::mapped_type items;
    for (const auto& entry : lists)
        Append(items, entry.second);
    return items;
}

// A map's value, or an empty one if it lacks the key.
template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, const typename Map::key_type& key)
{
    static const typename Map::mapped_type none{};
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}
} // namespace Lists
