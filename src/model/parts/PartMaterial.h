#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace gearwick {

class Part;
class PartMaterialImage;

/// One finish of a part, such as "glossy" or "metal", with its layer picture for each camera frame.
class PartMaterial : public std::enable_shared_from_this<PartMaterial> {
public:
    using Images = std::vector<std::shared_ptr<PartMaterialImage>>;

    explicit PartMaterial(QString materialName = {}, bool paintable = false);

    /// Keeps the pictures of a file whose frame is a multiple of the step, and returns all of them, kept or not.
    Images addImage(const QString& url, int stepOfFrameIndex, bool isEncrypted = true);

    /// The kept picture of a frame, or null.
    std::shared_ptr<PartMaterialImage> getImage(int frameIndex) const;

    /// The kept pictures, in the order of adding.
    const Images& images() const { return m_images; }

    bool isMetal() const;

    QString name;
    /// Whether the material takes the colour of its slot.
    bool isPaintable;
    std::weak_ptr<Part> parentPart;

private:
    Images m_images;
    std::map<int, std::shared_ptr<PartMaterialImage>> m_imagesByFrame;
};

} // namespace gearwick
