#pragma once

namespace gearwick {

/// What a map of pointers holds under `key`, or null.
template <class Map>
typename Map::mapped_type valueOrNull(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

} // namespace gearwick
