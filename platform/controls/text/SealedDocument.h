#pragma once

#include <QImage>
#include <QTextDocument>

#include <map>

namespace gearwick {

/// A text document for HTML from outside. A plain QTextDocument would read any local file that the markup names; this
/// one knows only the pictures it is given.
class SealedDocument : public QTextDocument {
public:
    SealedDocument();

    void setPicture(const QUrl& name, const QImage& picture) { m_pictures[name] = picture; }

    /// The address of the link at a point; empty where there is none.
    [[nodiscard]] QString linkAt(QPointF point) const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::map<QUrl, QImage> m_pictures;
};

} // namespace gearwick
