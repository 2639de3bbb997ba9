#include "platform/controls/text/SealedDocument.h"

#include <QAbstractTextDocumentLayout>

namespace gearwick {

SealedDocument::SealedDocument() {
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
    setUseDesignMetrics(true);
}

QString SealedDocument::linkAt(QPointF point) const {
    // Qt leaves the entities of a single-quoted attribute as they are.
    return documentLayout()->anchorAt(point).replace("&amp;", "&");
}

QVariant SealedDocument::loadResource(int type, const QUrl& name) {
    if (type != ImageResource)
        return QString("");
    if (const auto picture = m_pictures.find(name); picture != m_pictures.end())
        return picture->second;
    // Without a picture in answer, Qt would try the name as a file.
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace gearwick
