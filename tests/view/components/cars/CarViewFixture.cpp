/*
 * Builds a car out of generated pictures, serves them from a test server and checks what a car
 * view draws of them. Slots, parts, states and subparts get their pictures through makePart(),
 * which registers the files with `cdn` and hands their URLs to a material. draw() updates the view
 * and waits, then shows() compares the screenshot with a sheet() on which the test has laid the
 * expected layers. `packed` and `held` must be set before a part is added, as they are read while
 * its files are registered.
 */
#include "tests/view/components/cars/CarViewFixture.h"

#include <numeric>

namespace gearwick::test {

namespace {

/// Each blend rounds to eight bits on the GPU, and never on the CPU.
constexpr int TOLERANCE = 3;

} // namespace

QImage Art::picture(int frame) const {
    constexpr std::array ALPHAS{255, 255, 140, 0};
    QImage image(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The opacity changes every 5 pixels along either axis and `seed` shifts the pattern:
            // with seed 0, x = 10 and y = 0 give index 2, so 140. qRgba keeps the low eight bits
            // of a colour, so at x = 12 red wraps from 276 to 20.
            const int alpha = solid ? 255 : ALPHAS[(x / 5 + y / 5 + seed) % ALPHAS.size()];
            image.setPixel(x, y, qRgba(x * 23 + seed * 70, y * 37 + frame * 50, 255 - seed * 40, alpha));
        }
    }
    return image;
}

Composition::Layer Art::layer(QRgb tint, int lift, int frame) const {
    return {picture(frame), box.topLeft() - QPoint(0, lift), tint};
}

CarViewFixture::CarViewFixture(int contentScale) : ViewDriver({.screenSize = VIEW_SIZE * contentScale}) {
    stage().setContentScale(contentScale);
    stage().setColor(STAGE_COLOR);
    stage().setRoot(host);
    stage().start();
    host->addEventListener(DisplayObject::TOUCH, lifetime(),
                           [this](const TouchEvent& event) { view->touchHandler(event); });

    // ORIGIN is given for this bumper position, so another value here would move the car off the
    // expected pictures.
    car->frontBumperX = 40;
    car->stepOfFrameIndex = 1;
    view->setSize(VIEW_SIZE.width(), VIEW_SIZE.height());
    view->progressHandler = {lifetime(), [this](double share) { progress.push_back(share); }};
    view->car = car;
    view->calculateHeight();
    view->setCarY(VIEW_SIZE.height() / 2.0);
}

std::shared_ptr<PartSlot> CarViewFixture::addSlot(const QString& name, int layerIndex, const Art& art, QRgb tint) {
    auto slot = std::make_shared<PartSlot>(name);
    slot->layerIndex = layerIndex;
    slot->isEditable = name != SlotName::MASKS;
    slot->selectedColor = PartColor::withValue(tint);
    slot->selectedPart = addPart(slot, art);
    car->addPossiblePartSlot(slot);
    car->addSelectedPartSlot(slot);
    return slot;
}

std::shared_ptr<Part> CarViewFixture::addPart(const std::shared_ptr<PartSlot>& slot, const Art& art,
                                              const QString& folder) {
    auto part = makePart(slot, art, folder);
    slot->addPossiblePart(part);
    return part;
}

std::shared_ptr<Part> CarViewFixture::addState(Part& part, const QString& name, const Art& art, bool isAddition) {
    auto state = makePart(part.parentSlot, art, {});
    state->nameOfState = name;
    state->isAdditionState = isAddition;
    part.addState(state, name);
    return state;
}

void CarViewFixture::addSubpart(Part& part, PartSubposition position, const Art& art, const QString& folder) {
    const auto subpart = makePart(part.parentSlot, art, folder);
    subpart->isSubpart = true;
    subpart->subposition = position;
    part.addSubpart(subpart);
}

std::shared_ptr<Part> CarViewFixture::makePart(const std::weak_ptr<PartSlot>& slot, const Art& art,
                                               const QString& folder) {
    const auto material = std::make_shared<PartMaterial>(MaterialName::GLOSSY, true);
    // The running number gives each part URLs of its own, even for equal Art. It follows `folder`
    // directly, so a folder needs its own trailing slash.
    const QString path = QString("/cars/coupe/%1%2/").arg(folder).arg(++m_partCount);
    const auto serve = [&](const QString& name, const QByteArray& bytes) {
        cdn.on("GET", path + name, {.body = bytes, .held = held});
        material->addImage(cdn.url(path + name), car->stepOfFrameIndex);
    };

    PackEntries entries;
    QStringList indices;
    for (const int frame : art.frames) {
        // The name carries the frame in four digits and the offset, so frame 3 of a box at (12, 8)
        // is layer0003_12_8.png.
        const QString name =
            QString("layer%1_%2_%3.png").arg(frame, 4, 10, QChar('0')).arg(art.box.x()).arg(art.box.y());
        const QByteArray bytes = scrambledPng(art.picture(frame), name);
        entries.emplace_back(name.toLatin1(), bytes);
        indices += QString::number(frame);
        if (!packed)
            serve(name, bytes);
    }
    if (packed)
        serve(indices.join('_') + ".gwk", packOf(entries));

    auto part = std::make_shared<Part>();
    part->parentSlot = slot;
    part->addPossibleMaterial(material);
    part->selectedMaterial = material;
    return part;
}

std::vector<int> CarViewFixture::framesUpTo(int count) {
    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

void CarViewFixture::draw(const CarView::Slots& partSlots) {
    // An empty list stands for all selected slots, so this cannot draw none.
    view->updateWithPartSlots(partSlots.empty() ? car->selectedPartSlotList() : partSlots);
    settle();
}

Composition CarViewFixture::sheet() {
    // At content scale 2 a picture pixel fills one screen pixel, at 1 half of one in each
    // direction.
    const int scale = stage().contentScale();
    return Composition(VIEW_SIZE * scale, ORIGIN * scale, scale / 2.0).fill(STAGE_COLOR);
}

testing::AssertionResult CarViewFixture::shows(const Composition& expected) {
    return imagesMatch(screenshot(), expected.image(), TOLERANCE);
}

} // namespace gearwick::test
