#include "stock/doklady/koncept.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace stock::doklady {

namespace {

// The row being entered goes to the document only when it holds its key.
void ukonciRadek(MemTable& t, const QString& klic)
{
    if (!t.isActive() || t.state() == MemTable::State::Browse) return;
    const bool prazdny = !klic.isEmpty() && t.hasField(klic) && t.FieldByName(klic).AsString().trimmed().isEmpty();
    if (prazdny) t.Cancel();
    else if (!t.Post()) t.Cancel();
}

// The saved table as it was stored, its own fields; null when the file is no saved table.
std::unique_ptr<MemTable> precti(const QString& soubor, const QString& jmeno)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    auto t = std::make_unique<MemTable>(jmeno);
    if (!t->loadData(f.readAll())) return nullptr;
    return t;
}

// The target takes the rows of `z`, field by field of equal name; a row that
// cannot be posted is left out.
void prevezmi(MemTable& cil, MemTable& z)
{
    if (!cil.isActive()) cil.Open();
    if (cil.state() != MemTable::State::Browse) cil.Cancel();
    const bool filtr = cil.filtered();
    cil.setFiltered(false);
    cil.EmptyTable();
    std::vector<std::pair<int, int>> pole;
    for (int i = 0; i < cil.fieldCount(); ++i) {
        const int j = z.fieldIndex(cil.fieldDef(i).name);
        if (j >= 0) pole.emplace_back(i, j);
    }
    for (z.First(); !z.Eof(); z.Next()) {
        cil.Append();
        try {
            for (const auto& [i, j] : pole) {
                const MemField v = z.field(j);
                if (!v.isNull()) cil.field(i).setValue(v.AsVariant());
            }
            if (!cil.Post()) cil.Cancel();
        } catch (const MemTableError&) {
            cil.Cancel();
        }
    }
    cil.setFiltered(filtr);
    cil.First();
}

} // namespace

bool PlatnyNazevKonceptu(const QString& nazev)
{
    const QString n = nazev.trimmed();
    if (n.isEmpty() || n.size() > 60 || n.contains(QLatin1String(".."))) return false;
    for (const QChar c : n)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) return false;
    return true;
}

QString SouborKonceptu(const QString& slozka, const QString& nazev)
{
    return QDir(slozka).filePath(nazev.trimmed() + QStringLiteral(".091"));
}

QString SouborCastiKonceptu(const QString& soubor091, const QString& pripona)
{
    const QFileInfo f(soubor091);
    QString jmeno = f.fileName();
    const int i = int(jmeno.lastIndexOf(QLatin1String(".091"), -1, Qt::CaseInsensitive));
    jmeno = i >= 0 ? jmeno.left(i) + pripona + jmeno.mid(i + 4) : jmeno + pripona;
    return f.dir().filePath(jmeno);
}

bool UlozKoncept(PametDokladu& p, const QString& soubor091, QString& chyba)
{
    chyba.clear();
    ukonciRadek(p.S091, QString());
    ukonciRadek(p.S092, QStringLiteral("CISLO"));
    ukonciRadek(p.S096, QStringLiteral("EVCISLO"));
    const std::pair<MemTable*, QString> casti[] = {
        {&p.S091, soubor091},
        {&p.S092, SouborCastiKonceptu(soubor091, QStringLiteral(".092"))},
        {&p.S096, SouborCastiKonceptu(soubor091, QStringLiteral(".096"))},
    };
    for (const auto& [t, soubor] : casti) {
        if (!t->isActive()) continue;
        if (!t->saveToFile(soubor)) {
            chyba = QStringLiteral("Chyba při zápisu souboru: ") + soubor;
            return false;
        }
    }
    return true;
}

bool NactiKoncept(PametDokladu& p, const QString& soubor091, QString& chyba)
{
    chyba.clear();
    const std::pair<MemTable*, QString> casti[] = {
        {&p.S091, soubor091},
        {&p.S092, SouborCastiKonceptu(soubor091, QStringLiteral(".092"))},
        {&p.S096, SouborCastiKonceptu(soubor091, QStringLiteral(".096"))},
    };
    std::unique_ptr<MemTable> nactene[3];
    for (int i = 0; i < 3; ++i) {
        const QString& soubor = casti[i].second;
        if (!QFile::exists(soubor)) {
            if (i == 0) {
                chyba = QStringLiteral("Chyba při načítání souboru: ") + soubor;
                return false;
            }
            continue;
        }
        nactene[i] = precti(soubor, casti[i].first->tableName);
        if (!nactene[i]) {
            chyba = QStringLiteral("Chyba při načítání souboru: ") + soubor;
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (nactene[i]) {
            prevezmi(*casti[i].first, *nactene[i]);
        } else {
            MemTable prazdna(casti[i].first->tableName);
            prazdna.Open();
            prevezmi(*casti[i].first, prazdna);
        }
    }
    return true;
}

bool UlozKopiiKonceptu(const PametDokladu& p, const QString& soubor091, QString& chyba)
{
    chyba.clear();
    const std::pair<const MemTable*, QString> casti[] = {
        {&p.S091, soubor091},
        {&p.S092, SouborCastiKonceptu(soubor091, QStringLiteral(".092"))},
        {&p.S096, SouborCastiKonceptu(soubor091, QStringLiteral(".096"))},
    };
    for (const auto& [t, soubor] : casti)
        if (t->isActive() && !UlozTabulkuKonceptu(*t, soubor, chyba)) return false;
    return true;
}

bool UlozTabulkuKonceptu(const MemTable& t, const QString& soubor, QString& chyba)
{
    if (soubor.isEmpty() || !t.saveToFile(soubor)) {
        chyba = QStringLiteral("Chyba při zápisu souboru: ") + soubor;
        return false;
    }
    return true;
}

bool NactiTabulkuKonceptu(MemTable& t, const QString& soubor, QString& chyba)
{
    chyba.clear();
    std::unique_ptr<MemTable> z = precti(soubor, t.tableName);
    if (!z) {
        chyba = QStringLiteral("Chyba při načítání souboru: ") + soubor;
        return false;
    }
    prevezmi(t, *z);
    return true;
}

QString SlozkaKonceptu(const QString& pracovniSlozka, int uzivatel)
{
    if (pracovniSlozka.isEmpty()) return {};
    // One folder per user: a workstation shared by several users shows each
    // only the documents they saved.
    const QString slozka = QDir(pracovniSlozka).filePath(QStringLiteral("doklady") + QString::number(uzivatel));
    if (!QDir().mkpath(slozka)) return {};
    return slozka;
}

} // namespace stock::doklady
