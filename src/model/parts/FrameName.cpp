/*
 * Cuts the part between the "00" mark and the four-character extension out of a file name and
 * reads its numbers by position.
 */
#include "model/parts/FrameName.h"

#include "platform/runtime/Numbers.h"

#include <QStringList>

namespace gearwick {

namespace {

constexpr QLatin1StringView NUMBERS_MARK{"00"};
constexpr qsizetype EXTENSION_LENGTH = 4;

} // namespace

FrameName FrameName::parse(const QString& fileName) {
    // Without the mark the numbers start at the second character.
    const qsizetype start = fileName.indexOf(NUMBERS_MARK) + NUMBERS_MARK.size();
    const qsizetype length = fileName.size() - EXTENSION_LENGTH - start;
    if (length <= 0)
        return {};

    // "body00012_-35_7.png" leaves "012_-35_7", hence 12, -35 and 7. An absent field is an empty
    // string here and ends as 0.
    const QStringList fields = fileName.sliced(start, length).split('_');
    const auto field = [&](qsizetype index) { return parseLeadingInt(fields.value(index)).value_or(0); };
    return {.frameIndex = field(0), .x = field(1), .y = field(2)};
}

} // namespace gearwick
