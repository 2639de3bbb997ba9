/*
 * Reads the service's catalogue over HTTP and compares it with the figures in `tiny`:
 * descriptions, components, layer pictures, embed paths, help pages and translations. For layers,
 * `framesOf` downloads each named file, `unpack` splits the packed ones, and `descrambled` turns
 * each picture into a place and a colour. File names carry much of the data: a picture's key,
 * frame number and position all come from its name, so a name must travel unchanged with its
 * bytes. One test makes the service serve oversized pictures and reads them by the same route.
 */
#include "ServiceTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QImageReader>
#include <QRegularExpression>

namespace gearwick::test {
namespace {

/// Reads the catalogue as a client does, with nothing of the writer's code.
class Catalogue : public ServiceTest {
protected:
    // Where a picture lies within the car's view and how large it is, with the colour of its top
    // left pixel. That one pixel stands for the whole picture.
    struct Layer {
        QRect place;
        QRgb color = 0;
    };

    // XORs the bytes with a key of 32 bytes and a mask. The key is the fixed head followed by the
    // 16 bytes of an MD5 over prefix, name and suffix, so the head must decode to 16 bytes and the
    // mask to 32. The name goes in with its extension; any other name gives a different key and
    // unreadable bytes.
    QByteArray descrambledBytes(const QString& name, QByteArray bytes) const {
        const QByteArray mask = QByteArray::fromHex(setting("SCRAMBLE_MASK").toLatin1());
        const QByteArray key =
            QByteArray::fromHex(setting("SCRAMBLE_KEY_HEAD").toLatin1()) +
            QCryptographicHash::hash((setting("SCRAMBLE_PREFIX") + name + setting("SCRAMBLE_SUFFIX")).toUtf8(),
                                     QCryptographicHash::Md5);
        // Key and mask repeat every 32 bytes: byte 35 is combined with byte 3 of each.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ key[i % 32] ^ mask[i % 32]);
        return bytes;
    }

    Layer descrambled(const QString& name, const QByteArray& bytes) const {
        // The bytes as served must not pass for a PNG, or the scrambling would be missing.
        EXPECT_TRUE(QImage::fromData(bytes, "PNG").isNull());
        const QImage picture = QImage::fromData(descrambledBytes(name, bytes), "PNG");
        const QStringList numbers = numbersIn(name);
        // The second and third numbers of the name are x and y; the size comes from the picture
        // itself. The mask drops the alpha, so that only red, green and blue are compared.
        return {{QPoint(numbers[1].toInt(), numbers[2].toInt()), picture.size()}, picture.pixel(0, 0) & RGB_MASK};
    }

    // Cuts off the extension of four characters and everything up to and including the first "00",
    // then splits at the underscores: "x0007_120_40.png" gives "07", "120" and "40", that is frame
    // 7 at (120, 40). What stands before the number must not contain "00" itself.
    static QStringList numbersIn(const QString& name) { return name.chopped(4).mid(name.indexOf("00") + 2).split('_'); }

    /// The names and data of a packed file's entries.
    static std::vector<std::pair<QString, QByteArray>> entriesOf(const QByteArray& bytes) {
        std::vector<std::pair<QString, QByteArray>> entries;
        EXPECT_TRUE(bytes.startsWith("GWK\x01"));
        // After the four bytes of the signature come a count of 32 bits and then the entries, each
        // a name ending in a zero byte, a length of 32 bits and the data.
        QDataStream stream(bytes.mid(4));
        // QDataStream reads big-endian by default, which would garble the count and the lengths.
        stream.setByteOrder(QDataStream::LittleEndian);
        quint32 count = 0;
        for (stream >> count; count > 0; --count) {
            QString entry;
            // A read past the end leaves `letter` at 0, so a file that is cut short ends the loop
            // too.
            for (quint8 letter = 0; stream >> letter, letter != 0;)
                entry += QChar(letter);
            QByteArray data;
            stream >> data;
            entries.emplace_back(entry, data);
        }
        // Bytes left over would mean that the count or a length is wrong.
        EXPECT_TRUE(stream.atEnd());
        return entries;
    }

    // Adds the entries of a packed file to `frames`, and checks that the file's name lists the
    // frames it carries in their order: entries for frames 00, 01 and 02 must come in "0_1_2.gwk".
    // Converting to a number and back drops the leading zeros.
    void unpack(const QString& name, const QByteArray& bytes, QMap<int, Layer>& frames) const {
        QStringList carried;
        for (const auto& [entry, data] : entriesOf(bytes)) {
            carried.append(QString::number(numbersIn(entry)[0].toInt()));
            frames[carried.last().toInt()] = descrambled(entry, data);
        }
        EXPECT_EQ(carried.join('_') + ".gwk", name);
    }

    // Collects the layers of one list by frame number, whether they come singly or packed. A frame
    // that comes twice takes one place in the map, so the number of entries tells how many
    // different frames there are.
    QMap<int, Layer> framesOf(const QString& folder, const QJsonValue& names) {
        QMap<int, Layer> frames;
        for (const QJsonValue entry : names.toArray()) {
            const QString name = entry.toString();
            const QByteArray bytes = client.get(folder + name).body;
            if (name.endsWith(".gwk"))
                unpack(name, bytes, frames);
            else
                frames[numbersIn(name)[0].toInt()] = descrambled(name, bytes);
        }
        return frames;
    }

    // Finds a part by its id in a freshly fetched list. If there is none the result is null, and
    // so is not an array of files when indexed further; the caller then sees no frames and fails
    // on their number.
    QJsonValue component(const QString& slot, const QString& folder) {
        for (QJsonValue entry : client.get("/api/v1/cars/coupe/components").json().toArray()) {
            if (entry["_id"] == tiny::partId(slot, folder))
                return entry;
        }
        return {};
    }
};

TEST_F(Catalogue, LayersLieWhereAClientLooksAndDescrambleToTheirPictures) {
    const QJsonValue masks = client.get("/api/v1/cars/coupe").json()["masks"];
    // The documents name bare files, so each case spells out the folder where a client looks:
    // sub-parts lie under "nesteds", states under "states", the masks beside the slots, and the
    // states of track18 under "cars2" instead of "cars".
    const struct {
        QString folder;
        QJsonValue names;
        Layer frame7;
    } cases[] = {
        {"/cars/coupe/black/default/metal/",
         component("black", "default")["files"]["metal"],
         {tiny::frameMarker(7), tiny::METAL}},
        {"/cars/coupe/shadow/default/metal/",
         component("shadow", "default")["files"]["metal"],
         {tiny::SHADOW.translated(52, 0), tiny::METAL}},
        {"/cars/coupe/front_bumper/sport/mate/",
         component("front_bumper", "sport")["files"]["mate"],
         {tiny::BUMPER_SPORT, tiny::MATE}},
        {"/cars/coupe/motor_cover/vented/nesteds/vent3/metal/",
         component("motor_cover", "vented")["nesteds"][3]["files"]["metal"],
         {tiny::subpart(3), tiny::SUBPART_COLORS[3]}},
        {"/cars/coupe/disks/glow18/states/neon/metal/",
         component("disks", "glow18")["states"]["neon"]["files"]["metal"],
         {tiny::WHEEL_GLOW, tiny::LIT}},
        {"/cars2/coupe/disks/track18/states/cm1-neon/metal/",
         component("disks", "track18")["states"]["cm1-neon"]["files"]["metal"],
         {tiny::wheel(18, "cm1"), tiny::LIT}},
        {"/cars/coupe/masks/disks/cm2/metal/", masks[1]["files"]["metal"], {tiny::mask("cm2"), tiny::METAL}},
    };
    for (const auto& [folder, names, frame7] : cases) {
        SCOPED_TRACE(folder.toStdString());
        const QMap<int, Layer> frames = framesOf(folder, names);
        EXPECT_EQ(frames.size(), 50);
        // The map is const, so a missing frame 7 gives an empty rectangle and colour 0 here
        // instead of being added.
        EXPECT_EQ(frames[7].place, frame7.place);
        EXPECT_EQ(frames[7].color, frame7.color);
    }
}

TEST_F(Catalogue, DescriptionAgreesWithComponents) {
    const QJsonValue description = client.get("/api/v1/cars/coupe").json();
    QMap<int, QString> slotsByLayer;
    for (const QJsonValue setting : description["settings"].toArray())
        slotsByLayer[setting["layerNumber"].toInt()] = setting["componentType"].toString();
    // Two settings with the same layer number would share one entry, so equal sizes prove that the
    // numbers are distinct.
    EXPECT_EQ(slotsByLayer.size(), description["settings"].toArray().size());
    // The map is sorted by layer number, so this says that the masks have the highest.
    EXPECT_EQ(slotsByLayer.last(), "masks");

    QMap<QString, QJsonValue> components;
    for (const QJsonValue entry : client.get("/api/v1/cars/coupe/components").json().toArray()) {
        components[entry["_id"].toString()] = entry;
        EXPECT_TRUE(slotsByLayer.values().contains(entry["type"].toString()));
        const QString folder = entry["folderName"].toString();
        // The folder name appears twice in the address: glow18 of the slot disks has its picture
        // at /cars/coupe/disks/glow18/glow18_big.png.
        EXPECT_EQ(client.get(QString("/cars/coupe/%1/%2/%2_big.png").arg(entry["type"].toString(), folder)).status,
                  200);
    }
    for (const QJsonValue fitted : description["components"].toArray()) {
        const QJsonValue part = components.value(fitted["component"].toString());
        // Fails for a fitted part that is not among the components as well as for one that lacks
        // the fitted material, since both lookups then give no array.
        EXPECT_TRUE(part["files"][fitted["material"].toString()].isArray());
        if (part["type"] == "body") {
            // A new car is red; `showsACar` in the tests of the real programs looks for that
            // colour on the screen.
            EXPECT_EQ(fitted["color"], "ff0000");
        }
    }
    EXPECT_TRUE(components.contains(components[tiny::partId("protectors", "kit")]["linked"][0].toString()));
}

TEST_F(Catalogue, EmbedPathsNeedTheKeyAndAnswerLikeThePlainOnes) {
    // Each embed path ends in "?" or "&", so that the key can be appended as the next parameter.
    const std::pair<QString, QString> twins[] = {{"cars/?allCars=true", "cars/embed?"},
                                                 {"cars/recent?limit=3", "cars/embed/recent?allCars=true&"},
                                                 {"cars/van/components", "cars/van/components/embed?"}};
    for (const auto& [plain, embed] : twins) {
        const QString root = setting("API_URL_api");
        const Answer answer = client.get(root + embed + "key=" + setting("EMBED_KEY"));
        // Without a least number of entries, two equal but empty answers would pass the comparison
        // below.
        EXPECT_GE(answer.json().toArray().size(), 3) << embed.toStdString();
        EXPECT_EQ(answer.body, client.get(root + plain).body);
        EXPECT_EQ(client.get(root + embed + "key=wrong").status, 403);
    }
}

TEST_F(Catalogue, EveryPictureThatADocumentNamesIsServed) {
    const QRegularExpression pictureUrl(R"re("((http:)?//[^"]+\.(png|jpg))")re");
    for (const QString path : {"/api/v1/cars", "/api/v1/manufacturers", "/api/v1/backgrounds",
                               "/api/v1/translations/ru-RU?tags=mobile", "/ads/ad?placement=tuning"}) {
        auto urls = pictureUrl.globalMatch(client.get(path).body);
        // A document in which no address is found would otherwise pass with nothing checked.
        EXPECT_TRUE(urls.hasNext()) << path.toStdString();
        while (urls.hasNext()) {
            const QString url = urls.next().captured(1);
            EXPECT_FALSE(QImage::fromData(client.get(url).body).isNull()) << url.toStdString();
        }
    }
}

/// The app tints the white skin of its clean-cache button, and so does the help page that shows the button.
TEST_F(Catalogue, TheHelpShowsATintedButtonInItsColour) {
    constexpr QRgb CLEAN_CACHE_COLOR = 0xED1C24;
    constexpr int LEAST_PIXELS = 1000;
    const QJsonValue pages = client.get("/api/v1/translations/en-US?tags=mobile").json()["mobileAppHelper"];
    for (const QString key : {"iphone-clean-cache", "ipad-clean-cache"}) {
        const QImage page = QImage::fromData(client.get(pages[key].toString()).body);
        // Counts pixels of exactly the tint's colour. A page that cannot be read has no height,
        // counts none and fails.
        int tinted = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                tinted += (page.pixel(x, y) & RGB_MASK) == CLEAN_CACHE_COLOR;
        }
        EXPECT_GT(tinted, LEAST_PIXELS) << key.toStdString();
    }
}

TEST_F(Catalogue, AHostileHostServesValidPicturesTooLargeForTheirPlaceInAQuarterMegabyte) {
    constexpr qsizetype MOST_BYTES = 300 << 10;
    // Asks only for the size that the picture states, without decoding its pixels, which would
    // take a lot of memory here. For bytes that are no picture the size is invalid and equals
    // `QSize()`.
    const auto claimedSize = [](QByteArray bytes) {
        QBuffer buffer(&bytes);
        return QImageReader(&buffer).size();
    };
    for (const auto& [pictures, side] : {std::pair(standin::HostilePictures::Oversized, standin::OVERSIZED_SIDE),
                                         std::pair(standin::HostilePictures::TextureSized, standin::TEXTURE_SIDE)}) {
        standIn.inject("", Fault::oversized(pictures));
        const QSize oversized(side, side);

        const QRegularExpression pictureUrl(R"re("((http:)?//[^"]+\.png)")re");
        const QString logo = pictureUrl.match(client.get("/api/v1/cars").body).captured(1);
        const QByteArray plain = client.get(logo).body;
        EXPECT_EQ(claimedSize(plain), oversized);
        EXPECT_LT(plain.size(), MOST_BYTES);

        const QString folder = "/cars/coupe/black/default/metal/";
        const QString single = component("black", "default")["files"]["metal"][0].toString();
        // The oversized picture is scrambled like a proper layer: unreadable as served, and of the
        // stated size once descrambled.
        EXPECT_EQ(claimedSize(client.get(folder + single).body), QSize()) << "scrambled";
        EXPECT_EQ(claimedSize(descrambledBytes(single, client.get(folder + single).body)), oversized);

        const QString packFolder = "/cars/coupe/shadow/default/metal/";
        const QString pack = component("shadow", "default")["files"]["metal"][0].toString();
        const auto entries = entriesOf(client.get(packFolder + pack).body);
        // The loop below would check nothing if the pack were empty.
        ASSERT_FALSE(entries.empty());
        for (const auto& [name, data] : entries)
            EXPECT_EQ(claimedSize(descrambledBytes(name, data)), oversized) << name.toStdString();
    }
}

TEST_F(Catalogue, EveryListedLanguageIsCompleteAndOthersGetEnglish) {
    const auto texts = [&](const QString& code) { return client.get("/api/v1/translations/" + code).json(); };
    const QJsonObject english = texts("en-US").toObject();
    QSet<QString> titles;
    for (const QJsonValue language : client.get("/api/v1/regions/langs?formobile=true").json()["langs"].toArray()) {
        const QJsonValue translation = texts(language["code"].toString());
        titles.insert(translation["mob_garage"]["myGarage"].toString());
        for (const QString& group : english.keys()) {
            // A missing group or key reads as an empty text, so this catches gaps as well as
            // blanks. English is in the list too and is held to the same rule.
            for (const QString& key : english[group].toObject().keys())
                EXPECT_NE(translation[group][key].toString(), "") << qPrintable(group + '/' + key);
        }
    }
    // The titles show that exactly these three languages are listed, and that Russian and German
    // have texts of their own and do not fall back to English.
    EXPECT_EQ(titles, (QSet<QString>{"My garage", "Мой гараж", "Meine Garage"}));
    EXPECT_EQ(texts("fr-FR"), english);
    // A bare language code finds the full one, while an unlisted language such as French gets the
    // English texts.
    EXPECT_EQ(texts("de"), texts("de-DE"));
}

} // namespace
} // namespace gearwick::test
