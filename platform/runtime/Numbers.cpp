/*
 * Reads an integer from the front of a text, digit by digit, up to the first character that is no
 * digit.
 */
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

std::optional<int> digitValue(QChar character, int base) {
    const auto position = QStringView(u"0123456789abcdef").left(base).indexOf(character.toLower());
    return position < 0 ? std::nullopt : std::optional(static_cast<int>(position));
}

} // namespace

std::optional<int> parseLeadingInt(QStringView text, int base) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    // "-0x1F" gives -31, while "0x" alone leaves no digit and gives nothing.
    if ((base == 10 || base == 16) && text.startsWith(u"0x", Qt::CaseInsensitive)) {
        text = text.mid(2);
        base = 16;
    }

    // A double cannot overflow here as an int would: "99999999999" arrives whole at truncateToInt,
    // which clamps it.
    std::optional<double> magnitude;
    for (const QChar character : text) {
        const auto digit = digitValue(character, base);
        if (!digit)
            break;
        magnitude = magnitude.value_or(0) * base + *digit;
    }
    if (!magnitude)
        return std::nullopt;
    return truncateToInt(negative ? -*magnitude : *magnitude);
}

} // namespace gearwick
