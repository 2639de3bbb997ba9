/*
 * Prepares a 600 by 320 screen on the stage, a small German dictionary and factories for parts,
 * slots and colours. A test makes a control, often with place, feeds it a slot from slotWith and
 * makePart, and notes events in heard through listeners on the screen or the control.
 */
#pragma once

#include "model/languages/Language.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/Control.h"
#include "support/ViewDriver.h"

namespace gearwick::test {

/// An empty screen for one control of the tuning menu, a few texts, and small models to show.
class PanelFixture : public ViewFixture {
protected:
    static constexpr double PANEL_HEIGHT = 69;

    // Runs before the members and constructors of derived fixtures, so a control made there
    // already finds the screen on the stage and the language set.
    PanelFixture() {
        screen->setSize(600, 320);
        stage().addChild(screen);
        language.dictionaries = {
            {"componentNames", QJsonObject{{"custom", "Eigen"}, {"factory", "Serie"}}},
            {"componentTypes", QJsonObject{{"disks", "Räder"}}},
            {"materials", QJsonObject{{"glossy", "Glanz"}, {"mate", "Matt"}}},
            {"mob_colors", QJsonObject{{"red", "Rot"}, {"Nardo", "??"}, {"noPartSelected", "Kein Teil"}}},
            {"mob_features", QJsonObject{{"lights_off", "Aus"}, {"lights_on", "Licht"}}},
            {"mob_saving", QJsonObject{{"all", "Alle"}}},
        };
        Language::setCurrent(language);
    }

    template <class T>
    std::shared_ptr<T> place() {
        auto control = screen->addNew<T>();
        control->setPosition(100, 150);
        return control;
    }

    /// The first material is selected; all but "metal" take paint.
    template <class T = Part>
    static std::shared_ptr<T> makePart(const QStringList& materials = {}, const QStringList& states = {}) {
        auto part = std::make_shared<T>();
        for (const QString& name : materials)
            part->addPossibleMaterial(std::make_shared<PartMaterial>(name, name != "metal"));
        // value(0) gives an empty name for an empty list, where at(0) would be out of range.
        part->selectedMaterial = part->getPossibleMaterial(materials.value(0));
        for (const QString& name : states) {
            const auto state = std::make_shared<Part>();
            state->nameOfState = name;
            part->addState(state, name);
        }
        return part;
    }

    /// A red slot that holds `part`, if there is one, in the named state.
    static std::shared_ptr<PartSlot> slotWith(const std::shared_ptr<Part>& part, const QString& state = {}) {
        auto slot = std::make_shared<PartSlot>("disks");
        slot->selectedColor = namedColor("red", 0xFF0000);
        slot->selectedPart = part;
        if (part) {
            slot->addPossiblePart(part);
            // The qualified call runs Part's own version, even when the part is a PartDisk.
            part->Part::setSelectedState(part->getState(state));
        }
        return slot;
    }

    static std::shared_ptr<PartColor> namedColor(const QString& name, Rgb value) {
        return std::make_shared<PartColor>(PartColor{name, value});
    }

    const std::shared_ptr<Control> screen = std::make_shared<Control>();
    Language language;
    /// What the test's listeners have heard.
    QStringList heard;
};

} // namespace gearwick::test
