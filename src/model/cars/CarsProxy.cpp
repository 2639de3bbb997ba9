/*
 * Fetches a car's description and its component list as two requests, cache first, and builds the
 * car once both are in. A saved tuning is fetched before that, because it names the car. The
 * callbacks of a load share one `Load` object, and renewing `m_load` cuts off those of an earlier
 * load. Success and failure are both announced by notification, with a separate pair for tunings.
 * Apart from loading, the code measures how much of a slot's pictures is on disk.
 */
#include "model/cars/CarsProxy.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/cars/CarBackground.h"
#include "model/cars/CarsParser.h"
#include "model/core/http/HttpClient.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "model/tunings/Tuning.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/FileSystem.h"

#include <algorithm>

namespace gearwick {
namespace {

constexpr auto CARS = "cars";
constexpr auto COMPONENTS = "/components";

/// A tuning refers to a record by its id, or holds the record itself with the id as its member `idKey`.
QString referredId(const QJsonValue& reference, const char* idKey) {
    // Both {"id": "a7"} and plain "a7" give "a7". Going through a variant turns a numeric id into
    // text as well; an absent reference gives an empty string.
    return (reference.isObject() ? reference[idKey] : reference).toVariant().toString();
}

std::shared_ptr<CarBackground> matchBackground(const CarsProxy::Backgrounds& backgrounds, const QString& id) {
    const auto match = std::ranges::find(backgrounds, id, &CarBackground::id);
    return id.isEmpty() || match == backgrounds.end() ? nullptr : (*match)->copyWithShowMainUrl();
}

// Example: two materials of 36 pictures each, with 40 and 9 files in their folders, count as 36 +
// 9 = 45 of 72, which is 0.625. A slot without pictures gives 0, which avoids a division by zero.
double cachedShare(const Car& car, const PartSlot& slot) {
    qsizetype expected = 0;
    qsizetype cached = 0;
    for (const auto& part : slot.possibleParts) {
        for (const auto& material : part->possibleMaterials()) {
            const auto pictures = std::ssize(material->images());
            expected += pictures;
            const QString folder = PictureCache::folder(car.path, {slot.name(), part->folder, material->name});
            // A packed file also leaves the frames that the car skips, which must not make up for another material.
            cached += std::min<qsizetype>(files().filesIn(folder).size(), pictures);
        }
    }
    return expected == 0 ? 0 : static_cast<double>(cached) / static_cast<double>(expected);
}

} // namespace

/// One load: the tuning that it opens, if any, and the answers so far.
struct CarsProxy::Load {
    // Its presence, not that of `tuning`, decides which notifications are sent and whether the
    // parser applies a tuning.
    std::optional<QJsonValue> tuningJSON;
    std::shared_ptr<Tuning> tuning;
    std::shared_ptr<CarBackground> background;

    std::optional<QJsonValue> description;
    std::optional<QJsonValue> components;
    bool refused = false;
    /// Whether the user has been told why the car does not come. Of a refused load the cached answer fails it again.
    bool isExplained = false;
};

void CarsProxy::loadCar(const Car& car) {
    start(std::make_shared<Load>(), car.id);
}

void CarsProxy::loadCarForTunning(const std::shared_ptr<Tuning>& tuning, const Backgrounds& carBackgrounds,
                                  const std::optional<QJsonObject>& tuningJSON) {
    if (tuningJSON) {
        openTuning(tuning, carBackgrounds, *tuningJSON);
    } else if (tuning) {
        // The tuning and the backgrounds are captured by value, because the answer can come after
        // the caller's arguments are gone.
        const auto onAnswer = [this, tuning, carBackgrounds](const HttpResult& result) {
            QJsonObject saved;
            if (readAnswer(result, [&](const QJsonValue& answer) { saved = json::object(answer); }))
                openTuning(tuning, carBackgrounds, saved);
            else
                sendNotification(Notifications::CAR_TUNNING_LOADING_FAILED);
        };
        httpClient().getPath(pathOf("tunings", tuning->id), {}, {m_load.renew(), onAnswer});
    } else {
        sendNotification(Notifications::CAR_TUNNING_LOADING_FAILED);
    }
}

void CarsProxy::openTuning(const std::shared_ptr<Tuning>& tuning, const Backgrounds& carBackgrounds,
                           const QJsonObject& tuningJSON) {
    // The car is identified by "id" but the background by "_id". Without a car id nothing can be
    // requested, so the load fails here; an unknown background merely leaves the car without one.
    const QString carId = referredId(tuningJSON["car"], "id");
    if (carId.isEmpty()) {
        sendNotification(Notifications::CAR_TUNNING_LOADING_FAILED);
        return;
    }
    const auto background = matchBackground(carBackgrounds, referredId(tuningJSON["background"], "_id"));
    start(std::make_shared<Load>(Load{tuningJSON, tuning, background}), carId);
}

void CarsProxy::start(const std::shared_ptr<Load>& load, const QString& carId) {
    // Renewed once for both requests. A second renewal between them would cut off the
    // description's callback.
    const Lifetime thisLoad = m_load.renew();
    const QString path = pathOf(CARS, carId);
    // The lambda holds the `Load` by shared pointer, which keeps it alive for the functions that
    // take it by reference.
    httpClient().getPathCached(path, {}, HttpCachePolicy::CACHE_FIRST,
                               {thisLoad, [this, load](const HttpResult& result) { takeDescription(*load, result); }});
    httpClient().getPathCached(path + COMPONENTS, {}, HttpCachePolicy::CACHE_FIRST,
                               {thisLoad, [this, load](const HttpResult& result) { takeComponents(*load, result); }});
}

void CarsProxy::takeDescription(Load& load, const HttpResult& result) {
    const auto description = result.success ? json::parse(result.text) : std::nullopt;
    if (!description) {
        abort(load, result);
    } else if ((*description)["components"].toArray().isEmpty()) {
        // With both documents cached, this runs before `start` asks for the components, so
        // cancelling cannot stop that answer. The flag makes `takeComponents` turn it down.
        load.refused = true;
        abort(load, result);
    } else {
        load.description = description;
        buildWhenComplete(load);
    }
}

void CarsProxy::takeComponents(Load& load, const HttpResult& result) {
    // Text that does not parse ends up like a failed request, except that `result.success` is
    // still true, which lets `reportFailure` tell the two apart.
    load.components = result.success && !load.refused ? json::parse(result.text) : std::nullopt;
    if (load.components)
        buildWhenComplete(load);
    else
        abort(load, result);
}

// Called after each usable answer, in whichever order they come. The first call finds the other
// document absent and returns; the second builds the car.
void CarsProxy::buildWhenComplete(Load& load) {
    if (!load.description || !load.components)
        return;
    try {
        // If the parser throws, the assignment does not happen and the previously loaded car
        // remains.
        m_loadedCar = CarsParser().parseObject(*load.description, {}, load.components, load.tuningJSON);
        retrieveProxy<UsersProxy>().changeCar(*m_loadedCar);
    } catch (const std::exception& error) {
        Logger::e("handleCarLoaded", error, NAME);
        // Both answers have arrived at this point, so the failure lies in their content.
        reportFailure(load, true);
        return;
    }
    // The background and the tuning's car are set before the notification, so that its receivers
    // find the car complete.
    m_loadedCar->selectedBackground = load.background;
    if (load.tuning)
        load.tuning->car = m_loadedCar;
    sendNotification(load.tuningJSON ? Notifications::CAR_TUNNING_LOADED : Notifications::CAR_LOADED, m_loadedCar);
}

void CarsProxy::abort(Load& load, const HttpResult& result) {
    // One unusable document makes the other useless, so its request is stopped too.
    httpClient().cancelAllRequests();
    reportFailure(load, result.success);
}

// The notification goes out on each call, the alert at most once per load. The exchange marks the
// load as explained even after a failed request, so a later failure of the same load raises no
// second alert.
void CarsProxy::reportFailure(Load& load, bool answerCame) {
    sendNotification(load.tuningJSON ? Notifications::CAR_TUNNING_LOADING_FAILED : Notifications::CAR_LOADING_FAILED);
    // An answer that came but cannot be used would leave the editor empty without a word. A failed request has had
    // its alert from the client already.
    if (!std::exchange(load.isExplained, true) && answerCame)
        reportUnusableAnswer();
}

// Asks for the same two paths that `start` requests; one document alone is not enough to build the
// car.
bool CarsProxy::hasCachedCar(const Car& car) const {
    const QString path = pathOf(CARS, car.id);
    return httpClient().hasCache(path) && httpClient().hasCache(path + COMPONENTS);
}

void CarsProxy::updatePartSlotsSizes(const Car& car, const std::vector<std::shared_ptr<PartSlot>>& partSlots) {
    for (const auto& slot : partSlots)
        slot->percentLoaded = cachedShare(car, *slot);
}

} // namespace gearwick
