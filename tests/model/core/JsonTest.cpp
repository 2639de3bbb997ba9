/*
 * Pins down how lenient the JSON helpers are: any single value parses, scalars convert into each
 * other, and containers of the wrong kind throw ParseError. The Parser test then shows how
 * parseObjects() walks a list or an object and hands each record to a callback.
 */
#include "model/core/Json.h"

#include "model/core/Parser.h"

#include <gtest/gtest.h>

namespace gearwick {
namespace {

TEST(Json, ParsesAnyOneValueAndNothingElse) {
    EXPECT_EQ(json::parse(" 17 "), QJsonValue(17));
    EXPECT_EQ(json::parse("null"), QJsonValue());
    EXPECT_EQ(json::parse(R"({"a": []})"), QJsonValue(QJsonObject{{"a", QJsonArray()}}));
    // Wrapping the text in brackets to allow bare values would let "1,2" through as a list of two.
    // The last text is too deep as well as unclosed.
    for (const QString& text : QStringList{"", "1,2", "1],[2", "{", "<html>", QString(100'000, '[')})
        EXPECT_FALSE(json::parse(text)) << text.left(20).toStdString();
}

TEST(Json, ScalarsConvertIntoEachOtherButContainersDoNot) {
    EXPECT_EQ(json::text(2015), "2015");
    EXPECT_EQ(json::integer("17.9"), 17);
    // A number beyond the range of int is held at the nearest limit instead of overflowing.
    EXPECT_EQ(json::integer(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(json::number("nan"), 0);
    EXPECT_TRUE(json::list(QJsonValue::Null).isEmpty());

    EXPECT_THROW(json::text(QJsonArray()), ParseError);
    EXPECT_THROW(json::number(QJsonObject()), ParseError);
    EXPECT_THROW(json::list("a"), ParseError);
    EXPECT_THROW(json::object(QJsonArray()), ParseError);
}

TEST(Parser, GivesOneRecordForEachMemberEvenWhenItIsNone) {
    struct KeyParser : Parser<QString> {
        std::shared_ptr<QString> parseObject(const QJsonValue& value, const QString& key) const override {
            return value.isNull() ? nullptr : std::make_shared<QString>(key + json::text(value));
        }
    };
    QStringList seen;
    const auto note = [&](const std::shared_ptr<QString>& record) { seen.append(record ? *record : "none"); };

    // The null member counts too: three members give three records, and the callback sees the
    // empty one in its place.
    EXPECT_EQ(KeyParser().parseObjects(QJsonArray{"a", QJsonValue(), "c"}, note).size(), 3u);
    EXPECT_EQ(KeyParser().parseObjects(QJsonObject{{"key", "d"}}, note).size(), 1u);
    EXPECT_TRUE(KeyParser().parseObjects(QJsonValue::Undefined, note).empty());
    // Members of a list get their index as key ("0a", "2c"), those of an object their name
    // ("keyd").
    EXPECT_EQ(seen, (QStringList{"0a", "none", "2c", "keyd"}));
}

} // namespace
} // namespace gearwick
