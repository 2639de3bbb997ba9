#include "standin/content/ContentStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace standin {

namespace {

bool isPlainCharacter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

[[noreturn]] void failToWrite(const QString& path) {
    throw std::runtime_error("cannot write " + path.toStdString());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool isOpen =
        file.open(QIODevice::WriteOnly) || (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly));
    return isOpen && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

bool isPlainPath(const QString& path) {
    bool startsName = true;
    for (const char16_t c : std::u16string_view(QStringView(path).utf16(), path.size())) {
        const bool isAllowed = startsName ? c != '.' && isPlainCharacter(c) : c == '/' || isPlainCharacter(c);
        if (!isAllowed)
            return false;
        startsName = c == '/';
    }
    return !startsName;
}

void FolderStore::put(const QString& path, const QByteArray& bytes) {
    if (!isPlainPath(path))
        failToWrite(path);
    // QSaveFile would wait for the disk, which is too slow for the many thousand files of a car.
    // No plain path holds a "~", so a half-written file is never served.
    static std::atomic<unsigned> draftCount;
    const QString target = m_folder + '/' + path;
    const QString draft = target + '~' + QString::number(++draftCount);
    if (!writeFile(draft, bytes) ||
        std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(draft);
        failToWrite(target);
    }
}

std::optional<QByteArray> FolderStore::get(const QString& path) const {
    QFile file(m_folder + '/' + path);
    if (!isPlainPath(path) || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return file.readAll();
}

void FolderStore::remove(const QString& path) {
    if (isPlainPath(path))
        QFile::remove(m_folder + '/' + path);
}

void MemoryStore::put(const QString& path, const QByteArray& bytes) {
    if (!isPlainPath(path))
        failToWrite(path);
    const std::lock_guard lock(m_mutex);
    m_files.insert(path, bytes);
}

std::optional<QByteArray> MemoryStore::get(const QString& path) const {
    const std::lock_guard lock(m_mutex);
    const auto file = m_files.constFind(path);
    return file == m_files.cend() ? std::nullopt : std::optional(*file);
}

void MemoryStore::remove(const QString& path) {
    const std::lock_guard lock(m_mutex);
    m_files.remove(path);
}

} // namespace standin
