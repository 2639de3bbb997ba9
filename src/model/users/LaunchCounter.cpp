#include "model/users/LaunchCounter.h"

#include "model/core/StoreWrites.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/storage/KeyValueStore.h"

#include <algorithm>
#include <array>

namespace gearwick {
namespace {

constexpr auto COUNT = "NumOfCall";
constexpr auto ANSWER = "RateMe";
constexpr std::array PROMPTED_LAUNCHES{3, 10, 30, 130};

QString textOf(RateAnswer answer) {
    if (answer == RateAnswer::Rated)
        return "rated";
    return answer == RateAnswer::Later ? "later" : "no";
}

} // namespace

bool LaunchCounter::countLaunch() {
    const QString answer = m_store.value(ANSWER).toString();
    if (answer == textOf(RateAnswer::Rated) || answer == textOf(RateAnswer::No))
        return false;
    const int count = truncateToInt(m_store.value(COUNT).toDouble() + 1);
    m_store.setValue(COUNT, count);
    StoreWrites::flush(m_store);
    return std::ranges::count(PROMPTED_LAUNCHES, count) > 0;
}

void LaunchCounter::setAnswer(RateAnswer answer) {
    m_store.setValue(ANSWER, textOf(answer));
    StoreWrites::flush(m_store);
}

void LaunchCounter::reset() {
    m_store.remove(COUNT);
    m_store.remove(ANSWER);
    StoreWrites::flush(m_store);
}

} // namespace gearwick
