/*
 * Rewrites a page's HTML so that each picture kept becomes a short tag with a made-up name, while
 * its address and size go into a list. The name carries the index in that list, so "picture:3"
 * belongs to pictures[3]. Comments and scripts are removed first, so that an image tag inside them
 * does not count.
 */
#include "platform/controls/web/PageMarkup.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace gearwick {

namespace {

/// Pictures beyond this many are left out, so that a page cannot start requests without end.
constexpr std::size_t MAX_PICTURES = 64;
constexpr double MAX_LENGTH = 10'000;

QRegularExpression pattern(const QString& text) {
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
}

QString attribute(const QString& tag, const QString& name) {
    // The three ways to quote a value share one capture number, so captured(1) holds it in each
    // case. It is empty when the attribute is missing.
    return pattern(R"(\s)" + name + R"re(\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s>]+)))re").match(tag).captured(1);
}

QString withoutEntities(QString value) {
    // Escaping "<" keeps the value from being read as a tag, while entities are still decoded:
    // "?a=1&amp;b=2" gives "?a=1&b=2".
    return QTextDocumentFragment::fromHtml(value.replace('<', "&lt;")).toPlainText();
}

/// The style holds over the attribute.
std::optional<PageLength> lengthOf(const QString& tag, const QString& side) {
    const QString number = R"(\s*(\d+(?:\.\d+)?)\s*(%?))";
    // The side must follow a blank, a semicolon or the start, so "max-width" is not taken for
    // "width". "width: 50%" gives 50 as a percentage, and "120px" gives 120.
    auto match = pattern(R"((?:^|[;\s]))" + side + R"(\s*:)" + number).match(attribute(tag, "style"));
    if (!match.hasMatch())
        match = pattern('^' + number).match(attribute(tag, side));
    if (!match.hasMatch())
        return std::nullopt;
    return PageLength{std::min(match.captured(1).toDouble(), MAX_LENGTH), !match.captured(2).isEmpty()};
}

} // namespace

PageMarkup PageMarkup::parse(const QString& html, const QUrl& address) {
    QString source = html;
    // A comment or script that is never closed is removed up to the end of the source.
    source.remove(pattern(R"(<!--.*?(?:-->|$)|<script\b.*?(?:</script\s*>|$))"));

    PageMarkup markup;
    markup.scrolls = !source.contains(pattern(R"(\bbody\b[^{}<>]*+\{[^{}]*?overflow\s*:\s*hidden)"));
    qsizetype copied = 0;
    // Quoted values are matched whole, so a ">" inside one does not end the tag.
    for (const auto& match : pattern(R"(<img\b(?:"[^"]*+"|'[^']*+'|[^'"<>]++)*+>)").globalMatch(source)) {
        markup.html += source.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        // The tag has already been skipped in the source, so it vanishes from the result while the
        // text around it stays.
        if (markup.pictures.size() == MAX_PICTURES)
            continue;
        const QString tag = match.captured();
        const QString name = QString("picture:%1").arg(markup.pictures.size());
        markup.html += QString(R"(<img src="%1">)").arg(name);
        markup.pictures.push_back({.name = QUrl(name),
                                   .address = address.resolved(QUrl(withoutEntities(attribute(tag, "src")))),
                                   .width = lengthOf(tag, "width"),
                                   .height = lengthOf(tag, "height")});
    }
    // Adds what follows the last picture, or the whole source if there is none.
    markup.html += source.sliced(copied);
    return markup;
}

} // namespace gearwick
