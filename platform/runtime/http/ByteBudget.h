#pragma once

#include <QtGlobal>

#include <utility>

namespace gearwick {

/// Room for the bytes that answers hold at once. A request that names one (HttpRequest::budget) has its answer counted
/// against it while the bytes arrive, as they are inflated, and for as long as the response's claim is kept.
class ByteBudget {
public:
    ByteBudget() = default;
    ByteBudget(const ByteBudget&) = delete;
    ByteBudget& operator=(const ByteBudget&) = delete;
    virtual ~ByteBudget() = default;

    /// Takes `bytes` more, or gives -`bytes` back when it is negative. A growth that finds no room takes nothing and
    /// answers false; it never waits. Called on any thread.
    [[nodiscard]] virtual bool claim(qint64 bytes) = 0;
};

/// Bytes held of a budget, given back when the claim shrinks or is destroyed. A claim of no budget holds nothing and
/// always has room.
class ByteClaim {
public:
    ByteClaim() = default;
    explicit ByteClaim(ByteBudget* budget) : m_budget(budget) {}
    ByteClaim(ByteClaim&& other) noexcept
        : m_budget(std::exchange(other.m_budget, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)) {}
    ByteClaim& operator=(ByteClaim&& other) noexcept {
        if (this != &other) {
            release();
            m_budget = std::exchange(other.m_budget, nullptr);
            m_bytes = std::exchange(other.m_bytes, 0);
        }
        return *this;
    }
    ByteClaim(const ByteClaim&) = delete;
    ByteClaim& operator=(const ByteClaim&) = delete;
    ~ByteClaim() { release(); }

    [[nodiscard]] bool hasBudget() const { return m_budget != nullptr; }
    [[nodiscard]] qint64 bytes() const { return m_bytes; }
    /// Grows or shrinks the claim to `bytes`. False, with the claim as it was, when the budget has no room.
    [[nodiscard]] bool resize(qint64 bytes) {
        if (!m_budget || bytes == m_bytes)
            return true;
        if (!m_budget->claim(bytes - m_bytes))
            return false;
        m_bytes = bytes;
        return true;
    }
    void release() { (void)resize(0); }

private:
    ByteBudget* m_budget = nullptr;
    qint64 m_bytes = 0;
};

} // namespace gearwick
