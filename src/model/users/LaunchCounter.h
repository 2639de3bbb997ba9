#pragma once

namespace gearwick {

class KeyValueStore;

/// What the user said to the prompt for a rating.
enum class RateAnswer { Rated, Later, No };

/// Counts the starts of the application, to tell when to ask for a rating.
class LaunchCounter {
public:
    explicit LaunchCounter(KeyValueStore& store) : m_store(store) {}

    /// Counts one start, unless the user has rated or refused to. True when the prompt is due.
    bool countLaunch();
    void setAnswer(RateAnswer answer);
    /// Forgets the count and the answer.
    void reset();

private:
    KeyValueStore& m_store;
};

} // namespace gearwick
