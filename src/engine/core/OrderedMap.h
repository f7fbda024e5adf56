#pragma once

#include <tsl/ordered_map.h>

#include <vector>

// A hash map that is walked in the order of insertion. Walking gives constant pairs: change a value through
// `map[key]`, `map.at(key)` or `iterator.value()`. As in a vector, inserting or erasing moves the values.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;
