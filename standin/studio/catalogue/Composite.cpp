/*
 * Puts the layers of a car together into one picture of a given frame. An Outfit says which part,
 * state, material and colour each slot wears. addTiles() sorts the matching pictures into a map by
 * layer, and composite() draws them from back to front. The tiles and outfits only point into the
 * Car, which must therefore outlive them and stay unchanged.
 */
#include "standin/studio/catalogue/Composite.h"

#include <QPainter>

#include <limits>
#include <span>

namespace standin::studio {

namespace {

constexpr QRgb UNTINTED = 0xFFFFFF;

// One set of frames to draw, with the colour to multiply it by and a sideways shift in pixels.
struct Tile {
    const std::vector<Frame>* frames;
    QRgb tint = UNTINTED;
    int shift = 0;
};

using Layers = std::multimap<int, Tile>;

int layerOf(Subposition position, int parent) {
    switch (position) {
    case Subposition::Lowest:
        return 0;
    case Subposition::BelowParent:
        return parent - 1;
    case Subposition::AboveParent:
        return parent + 1;
    case Subposition::Highest:
        break;
    }
    return std::numeric_limits<int>::max();
}

void addTiles(Layers& layers, const Slot& slot, const Part& part, const Fitting& fitting) {
    const auto add = [&](const std::vector<Material>& materials) {
        // An unknown material name falls back on the first one, so the list must not be empty.
        const auto named = std::ranges::find(materials, fitting.material, &Material::name);
        const Material& material = named == materials.end() ? materials.front() : *named;
        // Takes back the offset that shadow() added for its wider canvas.
        const int shift = slot.type == "shadow" ? (LAYER_CANVAS.width() - SHADOW_CANVAS.width()) / 2 : 0;
        layers.insert({slot.layer, {&material.frames, material.name == "metal" ? UNTINTED : fitting.color, shift}});
    };
    const auto state = std::ranges::find(part.states, fitting.state, &State::name);
    // A state that is no addition replaces the normal pictures. An added one, such as "lights",
    // goes into the same layer after them and so is drawn on top.
    if (state == part.states.end() || state->isAddition)
        add(part.materials);
    if (state != part.states.end())
        add(state->materials);
    // Subparts keep their first material and their own colours, whatever the fitting asks for.
    for (const Subpart& subpart : part.subparts)
        layers.insert({layerOf(subpart.position, slot.layer), {&subpart.materials.front().frames}});
}

// Both the slot and the folder must exist in the car, as the results are used unchecked.
const Part& linkedPart(const Car& car, const PartReference& reference) {
    const std::vector<Part>& parts = std::ranges::find(car.slots, reference.slot, &Slot::type)->parts;
    return *std::ranges::find(parts, reference.folder, &Part::folder);
}

void draw(QPainter& painter, const Tile& tile, int index) {
    const auto frame = std::ranges::find(*tile.frames, index, &Frame::index);
    if (frame == tile.frames->end())
        return;
    // In this format colours are not multiplied by alpha, so the tint can be applied to them
    // directly and alpha kept.
    QImage picture = QImage::fromData(frame->png).convertToFormat(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.bits()),
                                 static_cast<std::size_t>(picture.width() * picture.height())))
        pixel = qRgba(qRed(pixel) * qRed(tile.tint) / 255, qGreen(pixel) * qGreen(tile.tint) / 255,
                      qBlue(pixel) * qBlue(tile.tint) / 255, qAlpha(pixel));
    painter.drawImage(frame->offset + QPoint(tile.shift, 0), picture);
}

} // namespace

Outfit factoryOutfit(const Car& car, QRgb color) {
    Outfit outfit;
    for (const Slot& slot : car.slots)
        if (const auto part = std::ranges::find(slot.parts, slot.fittedPart, &Part::folder); part != slot.parts.end())
            outfit[slot.type] = {&*part, slot.fittedColor.value_or(color)};
    return outfit;
}

QImage composite(const Car& car, const Outfit& outfit, int frame) {
    Layers layers;
    for (const auto& [type, fitting] : outfit) {
        const Slot& slot = *std::ranges::find(car.slots, type, &Slot::type);
        // A part may consist of links alone, and addTiles() cannot work without materials.
        if (!fitting.part->materials.empty())
            addTiles(layers, slot, *fitting.part, fitting);
        // Linked parts are drawn in the layer of the slot that borrows them, with the borrower's
        // state, material and colour.
        for (const PartReference& reference : fitting.part->linked)
            addTiles(layers, slot, linkedPart(car, reference), fitting);
    }
    QImage canvas(LAYER_CANVAS, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The map runs from the lowest layer up and keeps tiles of one layer in the order in which
    // they were added.
    for (const auto& [layer, tile] : layers)
        draw(painter, tile, frame);
    return canvas;
}

} // namespace standin::studio
