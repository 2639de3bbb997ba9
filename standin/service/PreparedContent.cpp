#include "standin/service/PreparedContent.h"

#include "standin/content/CatalogueWriter.h"
#include "standin/content/ContentStore.h"
#include "standin/content/SharedKeys.h"
#include "standin/service/Secrets.h"

#include <QDir>

namespace standin {

namespace {

/// Raise it when the writer changes what it writes.
constexpr int FORMAT_VERSION = 1;
constexpr char STAMP[] = "version";

QByteArray stampFor(const QString& version) {
    const QString scrambling = sharedKey("SCRAMBLE_PREFIX") + sharedKey("SCRAMBLE_SUFFIX") +
                               sharedKey("SCRAMBLE_KEY_HEAD") + sharedKey("SCRAMBLE_MASK");
    return QString("%1 %2 %3\n").arg(QString::number(FORMAT_VERSION), version, fingerprint(scrambling)).toUtf8();
}

void removeFolder(const QString& folder) {
    // The stamp goes first: a folder that is only partly removed must not pass for a whole one.
    FolderStore(folder).remove(STAMP);
    if (!QDir(folder).removeRecursively())
        throw std::runtime_error("cannot remove " + folder.toStdString());
}

} // namespace

void prepareContent(const QString& folder, const QString& version, const std::function<void(CatalogueWriter&)>& fill) {
    const QByteArray stamp = stampFor(version);
    if (FolderStore(folder).get(STAMP) == stamp)
        return;

    const QString draft = folder + ".unfinished";
    removeFolder(draft);
    FolderStore store(draft);
    CatalogueWriter writer(store);
    fill(writer);
    writer.finish();
    store.put(STAMP, stamp);

    removeFolder(folder);
    if (!QDir().rename(draft, folder))
        throw std::runtime_error("cannot write " + folder.toStdString());
}

} // namespace standin
