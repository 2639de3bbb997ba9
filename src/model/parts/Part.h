#pragma once

#include "model/core/images/PersistentImageProvider.h"
#include "model/parts/PartSubposition.h"

#include <QJsonObject>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace gearwick {

class PartMaterial;
class PartSlot;
struct PartColor;

/// A component that can fill a slot of a car, and the picture source of its thumbnail. Subparts, states and wheel
/// masks are parts too.
class Part : public PersistentImageProvider, public std::enable_shared_from_this<Part> {
public:
    using Materials = std::vector<std::shared_ptr<PartMaterial>>;
    using States = std::map<QString, std::shared_ptr<Part>>;

    /// The folder of a slot's factory component.
    static constexpr QLatin1StringView DEFAULT_FOLDER{"default"};

    void addPossibleMaterial(const std::shared_ptr<PartMaterial>& material);
    const Materials& possibleMaterials() const { return inUse().m_possibleMaterials; }
    /// The material of that name, or null.
    std::shared_ptr<PartMaterial> getPossibleMaterial(const QString& materialName) const;

    /// The material to go back to when a replacing state is switched off.
    virtual std::shared_ptr<PartMaterial> oldSelectedMaterial() const { return m_oldSelectedMaterial; }
    void setOldSelectedMaterial(std::shared_ptr<PartMaterial> material) { m_oldSelectedMaterial = std::move(material); }

    void addSubpart(const std::shared_ptr<Part>& part);

    /// States are alternative pictures of the part, such as "lights" or "neon".
    void addState(const std::shared_ptr<Part>& part, const QString& stateName);
    const States& states() const { return inUse().m_states; }
    void setStates(States states) { inUse().m_states = std::move(states); }
    /// The state of that name, or null.
    std::shared_ptr<Part> getState(const QString& stateName) const;
    std::shared_ptr<Part> selectedState() const { return inUse().m_selectedState; }
    virtual void setSelectedState(std::shared_ptr<Part> state) { m_selectedState = std::move(state); }

    /// Whether the slot of that name is hidden while this part is selected.
    bool excludes(const QString& slotName) const;

    QString localFile() const override;
    QString remoteUrl() const override { return imageUrl; }
    double brightness() const override { return m_brightness; }
    void setBrightness(double brightness) override { m_brightness = brightness; }

    QString id;
    QString name;
    QString folder;
    /// The thumbnail on the image CDN.
    QString imageUrl;
    /// The absolute path of a thumbnail that ships with the application; it takes the place of `imageUrl`.
    QString bundledImageFile;
    std::weak_ptr<PartSlot> parentSlot;
    /// The brand id of a wheel.
    QString manufacturer;
    QJsonObject properties;

    /// Pictures drawn together with the part.
    std::vector<std::shared_ptr<Part>> subparts;
    bool isSubpart = false;
    PartSubposition subposition = PartSubposition::LOWEST_LAYER;

    bool isState = false;
    /// Whether this state is drawn on top of its part instead of replacing it.
    bool isAdditionState = false;
    /// The name of this state; for a mask, that of the wheel state it goes with.
    QString nameOfState;
    /// The "states" of the selection entry that selected the part.
    QJsonObject selectedStates;
    /// The state put aside while a snapshot without neon is drawn.
    std::shared_ptr<Part> mem_selectedState;

    std::shared_ptr<PartMaterial> selectedMaterial;
    std::shared_ptr<PartMaterial> selectedMaterialOfAddState;
    /// The part's own colour: that of a vinyl, or of a part shown in a state.
    std::shared_ptr<PartColor> color;

    /// Tells the vinyls of one slot apart.
    QString saveIndex;
    QStringList excludedPartSlotsNames;
    /// For a mask, the slots whose layers it cuts.
    QStringList maskForSlots;
    /// Marks the entry of the wheel list that leads back to the brands.
    bool isBack = false;

protected:
    /// The part whose materials and states this one offers: itself, unless it is a wheel set to another size.
    virtual const Part& inUse() const { return *this; }

    /// This part's own data, whichever part it stands for.
    std::shared_ptr<PartMaterial> ownMaterial(const QString& materialName) const;
    const States& ownStates() const { return m_states; }

private:
    Part& inUse() { return const_cast<Part&>(std::as_const(*this).inUse()); }

    Materials m_possibleMaterials;
    std::map<QString, std::shared_ptr<PartMaterial>> m_possibleMaterialsMap;
    std::shared_ptr<PartMaterial> m_oldSelectedMaterial;
    States m_states;
    std::shared_ptr<Part> m_selectedState;
    double m_brightness = 1;
};

} // namespace gearwick
