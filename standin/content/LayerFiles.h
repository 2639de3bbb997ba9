#pragma once

#include "standin/content/Catalogue.h"

namespace standin {

struct LayerFile {
    QString name;
    QByteArray bytes;
};

/// The bytes as the app's picture host keeps a layer of this file name, or back again.
QByteArray scrambled(QByteArray bytes, const QString& name);

/// The scrambled files that carry `frames`: one for each frame, or packed ones with several.
std::vector<LayerFile> layerFiles(const std::vector<Frame>& frames, Packing packing);

} // namespace standin
