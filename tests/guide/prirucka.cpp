/*
 * Reduces the live menu and the guide's pages to strings of one form, so that a menu command can
 * be looked up in a page as plain text. Blanks are collapsed on both sides, and the steps of a
 * path are joined by " → ", as the pages write them.
 */
#include "guide/prirucka.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <functional>
#include "shell/formh01.h"

namespace prirucka {

QString TextPolozky(const QString& text)
{
    QString t = text;
    // The doubled "&&" is parked as a control character first; otherwise the next line would
    // remove both of its halves. "Zisk && ztráta" thus ends as "Zisk & ztráta".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.simplified();
}

QStringList PrikazyMenu(const TFormH01& h01)
{
    static const QRegularExpression oknoVSeznamu(QStringLiteral("^mnuOkno[0-9]+$"));
    QStringList prikazy;
    std::function<void(const QMenu*, const QString&)> projdi = [&](const QMenu* m, const QString& cesta) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || oknoVSeznamu.match(a->objectName()).hasMatch()) continue;
            const QString text = TextPolozky(a->text());
            if (text.isEmpty()) continue;
            const QString tady = cesta + QStringLiteral(" → ") + text;
            // A submenu adds only its commands, never an entry of its own.
            if (a->menu()) projdi(a->menu(), tady);
            else prikazy << tady;
        }
    };
    for (QAction* hlavni : h01.menuBar()->actions())
        if (hlavni->menu() && hlavni->isVisible()) projdi(hlavni->menu(), TextPolozky(hlavni->text()));
    return prikazy;
}

QStringList StrankyPrirucky(const QString& slozka)
{
    QStringList stranky;
    const QDir d(slozka);
    for (const QString& jmeno : d.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(jmeno));
        // A page that does not open is left out silently, so a caller has to check the number of
        // pages.
        if (f.open(QIODevice::ReadOnly)) stranky << QString::fromUtf8(f.readAll()).simplified();
    }
    return stranky;
}

bool Jmenuje(const QString& stranka, const QString& cesta)
{
    const QRegularExpression re(QRegularExpression::escape(cesta) + QStringLiteral("(?![\\p{L}\\p{N}])"));
    return re.match(stranka).hasMatch();
}

QString SlozkaPrirucky()
{
    return QStringLiteral(KORVAN_SOURCE_DIR "/docs");
}

} // namespace prirucka
