// Damaged copies of everything that reaches the app from outside, fed to the code that reads it: car descriptions,
// component lists and tunings to the car parser and the cache bookkeeping, packed files to their reader and the frame
// files, the pending tuning file to its loader, and the URLs with which the browser returns. Each case must end in a
// result or a ParseError, and no file outside the app's folders may be touched.
//
// ./test runs a few thousand cases. A long run:
//
//     export GEARWICK_COUNT=1000000 GEARWICK_SEED=1
//     tools/sandbox build/sanitize/bin/robustness_tests --gtest_filter='DamagedInput*'
//
// A failure prints the values that replay it.

#include "SeededRun.h"
#include "controller/BrowserReturn.h"
#include "model/cars/CarsParser.h"
#include "model/cars/CarsProxy.h"
#include "model/core/Json.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/FrameName.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/PackedFile.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "model/tunings/TuningJson.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/ObjectSerializer.h"
#include "support/ModelFixture.h"
#include "support/StandIn.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <iostream>

namespace gearwick::test {
namespace {

constexpr long SHORT_COUNT = 800;
/// A long run says how far it has come so often.
constexpr long PROGRESS_SPAN = 10000;
/// One pending tuning in so many is opened through the real proxy, which asks the service for its car.
constexpr int PROXY_LOAD_EVERY = 200;
constexpr int FRAMES = 50;
/// The share of pictures that are written to the cache, as if they had been downloaded.
constexpr double WRITTEN_SHARE = 0.05;

const double HUGE_NUMBERS[] = {1e308, -1e308, 4294967296.0, -2147483649.0, 9007199254740993.0, -1, 0, 0.5, 1e-300};

/// Makes damaged copies. Its hostile names include `outsidePath`, an absolute path beside the app's folders.
class Damage {
public:
    Damage(std::uint64_t seed, const QString& outsidePath) : choose(seed) {
        hostileTexts = {"../",
                        "..",
                        "",
                        ".",
                        "/",
                        "../../outside",
                        "a/../../b",
                        "\\..\\..",
                        "\x01\x7f\n\t",
                        QString(5000, 'x'),
                        "%2e%2e%2f",
                        "~",
                        "C:\\",
                        QString("\u202e") + QChar(0),
                        "🚗",
                        outsidePath,
                        outsidePath + "/../../"};
    }

    /// A damaged copy: a JSON text with members changed, or bytes that may be no JSON at all.
    QJsonValue json(const QJsonValue& value) {
        if (choose.chance(0.7)) {
            QJsonValue result = value;
            for (int changes = 1 + choose.below(3); changes > 0; --changes)
                result = mutated(result);
            return result;
        }
        const QByteArray text = QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact);
        return gearwick::json::parse(QString::fromUtf8(bytes(text))).value_or(QJsonValue::Undefined);
    }

    /// Truncated, with bits flipped, or with bytes put in.
    QByteArray bytes(QByteArray data) {
        for (int damages = 1 + choose.below(3); damages > 0; --damages) {
            const auto size = static_cast<int>(data.size());
            const auto at = static_cast<qsizetype>(choose.below(size + 1));
            switch (choose.below(3)) {
            case 0:
                data.truncate(at);
                break;
            case 1:
                if (at < size)
                    data[at] = static_cast<char>(data[at] ^ (1 << choose.below(8)));
                break;
            default:
                data.insert(at, choose.chance(0.5) ? QByteArray("\xff\xff\xff\x7f", 4) : QByteArray(1, '\0'));
                break;
            }
        }
        return data;
    }

    const QString& hostileText() { return choose.oneOf(hostileTexts); }

    Chooser choose;

private:
    /// Replaces, removes or repeats one member at a random depth.
    QJsonValue mutated(const QJsonValue& value) {
        if (value.isArray() && !value.toArray().isEmpty() && choose.chance(0.8)) {
            QJsonArray array = value.toArray();
            const auto index = static_cast<qsizetype>(choose.below(static_cast<int>(array.size())));
            if (choose.chance(0.1))
                array.append(array[index]);
            else if (choose.chance(0.1))
                array.removeAt(index);
            else
                array[index] = mutated(array[index]);
            return array;
        }
        if (value.isObject() && !value.toObject().isEmpty() && choose.chance(0.8)) {
            QJsonObject object = value.toObject();
            const QString key = choose.oneOf(object.keys());
            if (choose.chance(0.1))
                object.remove(key);
            else
                object[key] = mutated(object[key]);
            return object;
        }
        return replacement();
    }

    /// A value of another type, or of the same type but hostile.
    QJsonValue replacement() {
        switch (choose.below(5)) {
        case 0:
            return hostileText();
        case 1:
            return choose.oneOf(HUGE_NUMBERS);
        case 2:
            return QJsonValue::Null;
        case 3:
            return choose.chance(0.5) ? QJsonValue(QJsonArray{}) : QJsonValue(QJsonObject{});
        default:
            return choose.chance(0.5) ? QJsonValue(true) : QJsonValue("12");
        }
    }

    QStringList hostileTexts;
};

/// The names and modification times of what lies in `folder`, but for the folders that are `skipped`.
QStringList snapshot(const QString& folder, const QStringList& skipped) {
    QStringList entries;
    const auto note = [&](const QFileInfo& entry) {
        entries += entry.filePath() + ' ' + QString::number(entry.lastModified().toMSecsSinceEpoch());
    };
    for (const QFileInfo& top : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (skipped.contains(top.filePath()))
            continue;
        note(top);
        for (QDirIterator entry(top.filePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             entry.hasNext();) {
            entry.next();
            note(entry.fileInfo());
        }
    }
    return entries;
}

class DamagedInput : public ModelFixture {
protected:
    struct Served {
        QJsonValue description;
        QJsonValue components;
        QJsonObject saved;
        QJsonObject pending;
    };

    DamagedInput() {
        // Damaged pictures make the decoder complain about each one.
        QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
        m_earlierHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        startModel(service.settings());
        for (const QString id : {tiny::HATCH, tiny::COUPE}) {
            const QString path = "/api/v1/cars/" + id;
            Served& served = cars.emplace_back();
            served.description = json::parse(service.fetch(path)).value();
            served.components = json::parse(service.fetch(path + "/components")).value();
            const auto car = CarsParser().parseObject(served.description, {}, served.components);
            served.saved = TuningJson::saved(*car, "Mine", "token");
            served.pending = TuningJson::pending(*car);
            if (id == tiny::COUPE)
                packUrl = firstPackUrl(*car);
        }
        pack = service.fetch(packUrl);

        // Files beside the app's folders, which must stay as they are.
        for (const QString name : {"sibling/a", "sibling/deeper/b", "outside", "passwd"})
            EXPECT_TRUE(files().write(temporaryPath(name), "keep"));
        before = outsideTheApp();
    }

    [[nodiscard]] QStringList outsideTheApp() const {
        return snapshot(temporaryPath(), {temporaryPath("cache"), temporaryPath("storage")});
    }

    static QString firstPackUrl(const Car& car) {
        for (const auto& slot : car.possiblePartSlotsSorted()) {
            for (const auto& part : slot->possibleParts) {
                for (const auto& material : part->possibleMaterials()) {
                    if (const auto provider = material->getImage(0)->materialGwkProvider())
                        return provider->url();
                }
            }
        }
        throw std::runtime_error("The Coupe has no packed file");
    }

    /// Mostly the Hatch, which is quick to read; now and then the Coupe, which has every kind of part.
    const Served& someCar(Damage& damage) const { return cars.at(damage.choose.chance(0.1) ? 1 : 0); }

    void readCar(Damage& damage) {
        const auto& [description, components, savedTuning, pendingTuning] = someCar(damage);
        const int damaged = damage.choose.below(3);
        const QJsonValue carJson = damaged == 0 ? damage.json(description) : description;
        const QJsonValue list = damaged == 1 ? damage.json(components) : components;
        std::optional<QJsonValue> tuning;
        if (damaged == 2 || damage.choose.chance(0.3))
            tuning = damaged == 2 ? damage.json(savedTuning) : QJsonValue(savedTuning);
        const auto car = CarsParser().parseObject(carJson, {}, list, tuning);
        cachePicturesOf(*car, damage);
    }

    /// Does with the car's cache what loading it and leaving it for another does.
    static void cachePicturesOf(const Car& car, Damage& damage) {
        for (const auto& slot : car.possiblePartSlotsSorted()) {
            for (const auto& part : slot->possibleParts) {
                for (const auto& material : part->possibleMaterials()) {
                    if (const auto image = material->getImage(damage.choose.below(FRAMES));
                        image && damage.choose.chance(WRITTEN_SHARE))
                        BitmapDataUtil::saveImageBytes("picture", image->localFile());
                }
            }
        }
        auto& books = facade().retrieveProxy<UsersProxy>().bookkeeping();
        books.changeCar(car);
        Car next;
        next.id = "next";
        next.path = QString(PictureCache::ROOT) + "next/";
        books.changeCar(next);
        books.deleteCacheOfEarlierCars();
    }

    void readPack(Damage& damage) {
        const QString url = damage.choose.chance(0.2) ? packUrl + damage.hostileText() : packUrl;
        const PackedFile file = PackedFile::parse(damage.bytes(pack));
        for (const auto& [name, data] : file.entries) {
            const FrameName frame = FrameName::parse(name);
            QByteArray picture = data;
            BitmapDataUtil::decryptImageBytes(picture, url, name);
            if (damage.choose.chance(0.1))
                (void)QImage::fromData(picture);
            BitmapDataUtil::saveImageBytes(picture, PartMaterialImage::nameOfFrameFileByGWKurl(url, frame.frameIndex));
        }
    }

    void readPendingTuning(Damage& damage, long index) {
        const auto& [description, components, savedTuning, pendingTuning] = someCar(damage);
        const QByteArray bytes = serializeObject(damage.json(pendingTuning).toObject());
        EXPECT_TRUE(files().write(runtime().folders().cache + "/pendingTuning.json",
                                  damage.choose.chance(0.5) ? damage.bytes(bytes) : bytes));
        const auto tuning = TuningsProxy::getPendingTuningJSON();
        TuningsProxy::deletePendingTuning();
        if (!tuning)
            return;
        if (index % PROXY_LOAD_EVERY == 0) {
            facade().retrieveProxy<CarsProxy>().loadCarForTunning(nullptr, {}, tuning);
            settle();
        } else {
            CarsParser().parseObject(description, {}, components, *tuning);
        }
    }

    static void readReturnUrl(Damage& damage) {
        const QString good = QString("fb1://authorize#access_token=abc&expires_in=60&state=") + damage.hostileText();
        QString url = QString::fromUtf8(damage.bytes(good.toUtf8()));
        for (const QChar separator : {QChar('#'), QChar('?')}) {
            if (const auto values = parseReturnUrl(url, separator)) {
                for (const auto& [name, value] : *values)
                    url += name + value;
            }
        }
    }

    StandIn service;
    std::vector<Served> cars;
    QString packUrl;
    QByteArray pack;
    QStringList before;

private:
    QtMessageHandler m_earlierHandler;
};

TEST_F(DamagedInput, EachCaseIsAnErrorOrAResultAndStaysInTheAppsFolders) {
    const SeededRun run = SeededRun::fromEnvironment(SHORT_COUNT);
    std::cerr << "Replay: " << run.replay() << '\n';
    Damage damage(run.seed, temporaryPath("sibling"));
    long errors = 0;
    const auto began = std::chrono::steady_clock::now();
    std::array<double, 4> secondsOf{};
    for (long index = 0; index < run.count; ++index) {
        if (index > 0 && index % PROGRESS_SPAN == 0)
            std::cerr << index << " cases, " << errors << " parse errors\n";
        const auto caseBegan = std::chrono::steady_clock::now();
        try {
            switch (index % 4) {
            case 0:
                readCar(damage);
                break;
            case 1:
                readPack(damage);
                break;
            case 2:
                readPendingTuning(damage, index / 4);
                break;
            default:
                readReturnUrl(damage);
                break;
            }
        } catch (const ParseError&) {
            ++errors;
        } catch (const std::exception& error) {
            FAIL() << "Case " << index << " threw: " << error.what() << "\nReplay: " << run.replay();
        }
        secondsOf[index % 4] += std::chrono::duration<double>(std::chrono::steady_clock::now() - caseBegan).count();
        ASSERT_EQ(outsideTheApp(), before) << "Case " << index << "\nReplay: " << run.replay();
        const QStringList uncaught = takeUncaughtErrors();
        ASSERT_TRUE(uncaught.isEmpty()) << "Case " << index << ": " << uncaught.join('\n').toStdString()
                                        << "\nReplay: " << run.replay();
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cerr << run.count << " cases in " << seconds << " s, " << errors
              << " of them parse errors; seconds for cars, packs, pending tunings and URLs:";
    for (const double part : secondsOf)
        std::cerr << ' ' << part;
    std::cerr << '\n';
}

} // namespace
} // namespace gearwick::test
