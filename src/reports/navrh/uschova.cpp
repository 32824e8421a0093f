/*
 * Turns copied designer elements into clipboard text and reads such text back, checking it on the
 * way. Text writes the layout that Cti reads; Cti first asks JeUschova, which guarantees the four
 * leading lines indexed afterwards. The result is built aside and moved to the caller only when
 * everything has passed.
 */
#include "reports/navrh/uschova.h"
#include "reports/ptssoubor.h"

namespace uschova {

namespace {

const QString kHlavicka = QStringLiteral("VelorEditor");

// The text's first lines without splitting all of a huge text.
QStringList radky(const QString& text, int nejvic)
{
    // Returns up to nejvic + 1 lines, so that a caller can tell a full text from one too long: Cti
    // asks for 10004 and refuses 10005.
    QStringList r;
    qsizetype zac = 0;
    const qsizetype n = text.size();
    while (zac <= n && r.size() <= nejvic) {
        qsizetype kon = zac;
        while (kon < n && text[kon] != QLatin1Char('\r') && text[kon] != QLatin1Char('\n')) ++kon;
        // A line break at the very end does not produce an empty last line.
        if (kon == n && zac == n) break;
        r << text.mid(zac, kon - zac);
        if (kon < n && text[kon] == QLatin1Char('\r') && kon + 1 < n && text[kon + 1] == QLatin1Char('\n')) ++kon;
        zac = kon + 1;
    }
    return r;
}

bool cislo(const QString& t, int& v, int od, int po)
{
    bool ok = false;
    // Read as 64 bits and compared before the cast, so a number too big for int is refused, not
    // wrapped; v is then untouched.
    const qlonglong x = t.trimmed().toLongLong(&ok);
    if (!ok || x < od || x > po) return false;
    v = int(x);
    return true;
}

} // namespace

QString Text(const TUschova& u)
{
    QStringList t{kHlavicka, QString::number(u.X), QString::number(u.Y), QString::number(u.A)};
    t << u.S;
    return t.join(QStringLiteral("\r\n"));
}

bool JeUschova(const QString& text)
{
    if (!text.startsWith(kHlavicka)) return false;
    const QStringList r = radky(text, 4);
    return r.size() >= 4 && r.first() == kHlavicka;
}

bool Cti(const QString& text, TUschova& u, QString& chyba)
{
    if (!JeUschova(text)) {
        chyba = QStringLiteral("Schránka neobsahuje prvky předlohy.");
        return false;
    }
    const QStringList r = radky(text, MaxPrvku + 4);
    if (r.size() > MaxPrvku + 4) {
        chyba = QStringLiteral("Schránka obsahuje více než %1 prvků.").arg(MaxPrvku);
        return false;
    }
    TUschova nova;
    const int meze = TemplateLimits::maxLength;
    // The first four lines are not elements, so 7 lines hold 3 and A may be -1 to 2; with no
    // elements only -1 passes.
    if (!cislo(r[1], nova.X, -meze, meze) || !cislo(r[2], nova.Y, -meze, meze)
        || !cislo(r[3], nova.A, -1, int(r.size()) - 5)) {
        chyba = QStringLiteral("Poloha prvků ve schránce je chybná.");
        return false;
    }
    // each line is checked as the body's element line it becomes
    TemplateText kontrola;
    for (int i = 4; i < r.size(); ++i) {
        const QString& l = r[i];
        if (l.size() > MaxDelkaRadku) {
            chyba = QStringLiteral("Prvek %1 ve schránce je delší než %2 znaků.").arg(i - 3).arg(MaxDelkaRadku);
            return false;
        }
        if (!l.startsWith(QStringLiteral("X,"))) {
            chyba = QStringLiteral("Prvek %1 ve schránce je chybný.").arg(i - 3);
            return false;
        }
        nova.S << l;
        // The check expects a section letter of the template, so "X,1" is tested as "T,1"; S keeps
        // the X.
        kontrola.lines << QLatin1Char('T') + l.mid(1);
    }
    checkTemplateLines(kontrola, true);
    if (!kontrola.ok()) {
        chyba = QStringLiteral("Prvek %1 ve schránce je chybný: %2.").arg(kontrola.badLine).arg(kontrola.problem);
        return false;
    }
    u = std::move(nova);
    return true;
}

} // namespace uschova
