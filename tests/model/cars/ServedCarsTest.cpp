#include "model/cars/CarsParser.h"
#include "model/core/Constants.h"
#include "model/core/images/ImageCacher.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "support/RuntimeFixture.h"
#include "support/StandIn.h"

namespace gearwick {
namespace {

namespace tiny = test::tiny;

/// Checks the parser and the pipeline against the other end of the wire, with which they share no code.
class ServedCars : public test::RuntimeFixture {
protected:
    ServedCars() { Constants::replaceSettings(service.settings()); }

    std::shared_ptr<Car> parse(const QString& id) const {
        const QString path = "/api/v1/cars/" + id;
        return CarsParser().parseObject(json::parse(service.fetch(path)).value(), {},
                                        json::parse(service.fetch(path + "/components")).value());
    }

    /// Downloads the first frame of every material of the part, its subparts and its states.
    void fetchFirstFrames(const Part& part) {
        // Subparts and states are parts themselves, so the recursion ends at parts that have
        // neither.
        for (const auto& material : part.possibleMaterials())
            fetch(material->getImage(0));
        for (const auto& subpart : part.subparts)
            fetchFirstFrames(*subpart);
        for (const auto& [name, state] : part.states())
            fetchFirstFrames(*state);
    }

    void fetch(const std::shared_ptr<PartMaterialImage>& image) {
        const auto job = jobs.emplace_back(std::make_shared<ImageCacher>());
        job->persistentImageProvider = image;
        // Both flags are set so that one job goes the whole way: download, cache file, decoded
        // picture.
        job->cache = job->decryptAndLoad = true;
        job->bitmapLoadedHandler = {lifetime(), [this, image](const QImage& picture) { pictures[image] = picture; }};
        job->errorHandler = {lifetime(), [image](ImageCacher&) { ADD_FAILURE() << qPrintable(image->downloadUrl()); }};
        job->load();
    }

    test::StandIn service;
    // Keeps the jobs alive until the test ends, because a job that loses its last owner reports
    // nothing.
    std::vector<std::shared_ptr<ImageCacher>> jobs;
    std::map<std::shared_ptr<PartMaterialImage>, QImage> pictures;
};

TEST_F(ServedCars, EveryCarParsesAndItsPicturesArriveInPlace) {
    for (const QString id : {tiny::COUPE, tiny::HATCH, tiny::VAN, tiny::TRUCK}) {
        SCOPED_TRACE(qPrintable(id));
        const auto car = parse(id);
        for (const auto& slot : car->possiblePartSlotsSorted()) {
            for (const auto& part : slot->possibleParts)
                fetchFirstFrames(*part);
        }
        settle();

        // The position comes from the model and the size from the downloaded picture, so an error
        // in either moves or resizes the rectangle. A picture that did not arrive makes at()
        // throw.
        const auto areaOf = [&](const QString& slotName) {
            const auto image = car->getPossiblePartSlot(slotName)->selectedPart->selectedMaterial->getImage(0);
            return QRect(QPoint(image->x, image->y), pictures.at(image).size());
        };
        EXPECT_EQ(areaOf("body"), tiny::BODY);
        EXPECT_EQ(areaOf("shadow"), tiny::SHADOW);
    }
}

} // namespace
} // namespace gearwick
