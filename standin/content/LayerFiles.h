#pragma once

#include "standin/content/Catalogue.h"

namespace standin {

struct LayerFile {
    QString name;
    QByteArray bytes;
};

/// The scrambled files that carry `frames`: one for each frame, or packed ones with several.
std::vector<LayerFile> layerFiles(const std::vector<Frame>& frames, Packing packing);

} // namespace standin
