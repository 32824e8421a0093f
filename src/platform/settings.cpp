/*
 * Keeps settings under registry-style key paths in a single QSettings store shared by all the
 * functions here. The store is opened on first use, from the folder set at that moment, and
 * changing the folder drops it so that the next access opens another. Each read or write first
 * turns its path and name into one slash-separated key.
 */
#include "platform/settings.h"
#include <QDir>
#include <QSettings>
#include <memory>

namespace settings {

namespace {
QString g_folder;
std::unique_ptr<QSettings> g_store;

QSettings& store()
{
    if (!g_store) {
        if (g_folder.isEmpty())
            g_store = std::make_unique<QSettings>(QStringLiteral("Korvantis"), QStringLiteral("korvan"));
        else
            g_store = std::make_unique<QSettings>(QDir(g_folder).filePath(QStringLiteral("registry.ini")),
                                                  QSettings::IniFormat);
    }
    return *g_store;
}

QString group(const QString& keyPath)
{
    QString k = keyPath;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (k.startsWith(QLatin1Char('/'))) k.remove(0, 1);
    while (k.endsWith(QLatin1Char('/'))) k.chop(1);
    // The product's own root is implied by the store itself.
    const QString root = QStringLiteral("Software/Korvantis");
    // The root alone gives an empty group, and fullKey() then uses the bare name at the top level
    // of the store.
    if (k.compare(root, Qt::CaseInsensitive) == 0) return {};
    // The slash is part of the test, so a key that merely begins with the same letters as the root
    // keeps its full path. The root matches in any case, while the remainder keeps its own: root
    // plus "\Login" with the name "x" ends as "Login/x".
    if (k.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive)) k = k.mid(root.size() + 1);
    return k;
}

QString fullKey(const QString& keyPath, const QString& name)
{
    QString g = group(keyPath);
    return g.isEmpty() ? name : g + QLatin1Char('/') + name;
}
} // namespace

void setLocation(const QString& folder)
{
    // Pending values are written to the old store before it is dropped.
    if (g_store) g_store->sync();
    g_store.reset();
    g_folder = folder;
}

QString location() { return g_folder; }

QVariant read(const QString& keyPath, const QString& name, const QVariant& def)
{
    return store().value(fullKey(keyPath, name), def);
}

void write(const QString& keyPath, const QString& name, const QVariant& value)
{
    store().setValue(fullKey(keyPath, name), value);
}

bool contains(const QString& keyPath, const QString& name) { return store().contains(fullKey(keyPath, name)); }

// QSettings also removes whatever lies below the key, so a name that is itself a group takes its
// subkeys with it.
void remove(const QString& keyPath, const QString& name) { store().remove(fullKey(keyPath, name)); }

void sync() { store().sync(); }

} // namespace settings
