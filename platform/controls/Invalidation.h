#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace gearwick {

/// Names something about a control that has changed. A control may have flags of its own:
///
///     constexpr InvalidationFlag INVALID_TITLE{"title"};
struct InvalidationFlag {
    std::string_view name;

    bool operator==(const InvalidationFlag&) const = default;
};

/// The flags that all controls share.
struct Invalid {
    /// Stands for every flag there is.
    static constexpr InvalidationFlag ALL{"all"};
    static constexpr InvalidationFlag DATA{"data"};
    static constexpr InvalidationFlag SIZE{"size"};
    static constexpr InvalidationFlag LAYOUT{"layout"};
    static constexpr InvalidationFlag SELECTED{"selected"};
    static constexpr InvalidationFlag STATE{"state"};
    static constexpr InvalidationFlag STYLES{"styles"};
    static constexpr InvalidationFlag SCROLL{"scroll"};
};

/// A set of flags.
class InvalidationFlags {
public:
    InvalidationFlags() = default;
    explicit InvalidationFlags(InvalidationFlag flag) : m_flags{flag} {}

    [[nodiscard]] bool empty() const { return m_flags.empty(); }
    [[nodiscard]] bool contains(InvalidationFlag flag) const {
        return std::ranges::any_of(m_flags,
                                   [&](InvalidationFlag held) { return held == flag || held == Invalid::ALL; });
    }
    void add(InvalidationFlag flag) {
        if (!contains(flag))
            m_flags.push_back(flag);
    }

private:
    std::vector<InvalidationFlag> m_flags;
};

} // namespace gearwick
