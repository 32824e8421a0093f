// The picker routines: accepting a value the list holds, else offering the
// list on the nearest row and writing the choice back into the field.
#include "books/vyber.h"
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/text/texts.h"


namespace {

bool jeText(const MemField& f)
{
    return f.type() == MemFieldType::String || f.type() == MemFieldType::Memo;
}

bool upravuje(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// Puts back the value the field had before the record was edited; a new record's field is cleared.
void vratPuvodni(MemTable& t, const MemField& f)
{
    if (!upravuje(t)) return;
    QVariant puvodni;
    if (t.state() == MemTable::State::Edit) puvodni = t.valueAt(t.RecNo() - 1, f.index());
    if (puvodni.isValid() && !puvodni.isNull()) f.setValue(puvodni);
    else f.Clear();
}

QString sRazenim(const QString& dotaz, const QString& klic)
{
    if (dotaz.toUpper().contains(QLatin1String("ORDER BY"))) return dotaz;
    return dotaz + QStringLiteral(" ORDER BY ") + klic;
}

// The key in the list's key column, without regard to case, exactly; the list stays on it.
bool najdi(MemTable& seznam, const QString& klic, const QString& hodnota)
{
    if (!seznam.hasField(klic)) return false;
    const int i = seznam.fieldIndex(klic);
    for (int r = 0; r < seznam.RecordCount(); ++r) {
        if (seznam.valueAt(r, i).toString().trimmed().compare(hodnota.trimmed(), Qt::CaseInsensitive) == 0) {
            seznam.setRecNo(r + 1);
            return true;
        }
    }
    return false;
}

QString ZpravaPrazdnehoCiselniku(const QString& titulek)
{
    // The user learns which list to fill: the picker's caption names it, most
    // captions begin with the word itself ("Číselník názvů položek").
    const QString t = titulek.trimmed();
    if (t.isEmpty()) return QStringLiteral("Číselník je prázdný");
    if (t.startsWith(QStringLiteral("Číselník"), Qt::CaseInsensitive)) return t + QStringLiteral(" je prázdný");
    return QStringLiteral("Číselník ") + t + QStringLiteral(" je prázdný");
}

} // namespace

void VyberZCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& tname,
                     const QString& dotaz, bool vynutit, uint8_t& stav)
{
    VyberZCiselniku(tab, pole, fname, tname, dotaz, vynutit, stav, {});
}

void VyberZCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& tname,
                     const QString& dotaz, bool vynutit, uint8_t& stav, const QVariantMap& parametry)
{
    stav = 9;
    TFormC01& c01 = FormC01();
    c01.c01tab = &tab;
    c01.c01pole = pole;
    c01.c01fname = fname;
    c01.c01tname = tname;
    c01.c01dotaz = dotaz;
    c01.C01Init();
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        if (!c01.c01param.contains(it.key().toUpper())) c01.c01param.insert(it.key().toUpper(), it.value());

    const MemField f = tab.FieldByName(pole);
    QString hodnota = f.isNull() ? QString() : f.AsString();
    // A text field with a comma holds the marked keys taken over earlier; firm names may hold commas.
    if (jeText(f) && hodnota.contains(QLatin1Char(',')) && !pole.toUpper().startsWith(QLatin1String("NAZEV"))) return;
    if (tname == QLatin1String("HC06") && hodnota == QLatin1String("9")) {
        hodnota = QStringLiteral("009");
        if (upravuje(tab)) f.setAsString(hodnota);
    }
    bool prazdne = true;
    for (QChar c : hodnota)
        if (c > QLatin1Char(' ')) prazdne = false;
    if (prazdne && !vynutit) return;

    MemTable& seznam = c01.pFIBDataSetC;
    c01.OtevriSeznam(sRazenim(c01.c01dotaz, fname));
    const TSeznamVyberu* pravidla = SeznamVyberu(tname);
    if (pravidla && pravidla->nahradniDotaz && seznam.IsEmpty()) {
        // Nothing found: the module may offer its whole list instead.
        const QString q = pravidla->nahradniDotaz(c01.c01dotaz, dotaz);
        if (!q.isEmpty()) {
            c01.c01param.clear();
            c01.OtevriSeznam(q);
        }
    }
    if (seznam.IsEmpty()) {
        stav = 3;
        if (vynutit) ui::WarningBox(ZpravaPrazdnehoCiselniku(c01.windowTitle()));
        if (upravuje(tab) && !c01.c01where) vratPuvodni(tab, f);
        return;
    }
    const bool nalezeno = !prazdne && najdi(seznam, fname, hodnota);
    stav = 0;
    if (nalezeno && !(c01.c01where && seznam.RecordCount() >= 2)) return;

    QString start = hodnota.trimmed();
    if (fname.compare(QLatin1String("UCET"), Qt::CaseInsensitive) == 0) start = OrizniZprava(QLatin1Char('0'), start);
    seznam.First();
    c01.NajdiNejblizsi(start);
    c01.Znacky.clear();
    const int vysledek = SpustDialog(c01);

    if (!c01.Znacky.isEmpty() && jeText(f)) {
        if (ui::Question(QStringLiteral("Převzít označené položky ?"))) {
            if (upravuje(tab)) f.setAsString(c01.ZnackyText());
            stav = 1;
        } else {
            stav = 2;
        }
    } else if (vysledek == QDialog::Accepted) {
        if (upravuje(tab) && seznam.hasField(fname)) f.setAsString(seznam.FieldByName(fname).AsString());
        stav = 1;
    } else {
        if (vynutit && upravuje(tab) && f.type() != MemFieldType::LargeInt) vratPuvodni(tab, f);
        stav = 2;
    }
}

void NajdiVCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& hledane,
                     const QString& dotaz, uint8_t& stav, QString& vysledek)
{
    stav = 9;
    vysledek.clear();
    const MemField f = tab.FieldByName(pole);
    if (f.isNull()) return;
    TFormC01& c01 = FormC01();
    // The search value is bound where the caller's select names parameters of the picker.
    c01.OtevriSeznam(dotaz.contains(QLatin1String("ORDER BY")) ? dotaz : dotaz + QStringLiteral(" ORDER BY ") + fname);
    MemTable& seznam = c01.pFIBDataSetC;
    if (seznam.IsEmpty()) {
        stav = 3;
        return;
    }
    if (!najdi(seznam, fname, f.AsString())) {
        stav = 4;
        return;
    }
    stav = 0;
    vysledek = seznam.FieldByName(hledane).AsString();
}

TVybranaHodnota VyberHodnotu(const QString& hodnota, const QString& fname, const QString& tname, const QString& dotaz,
                             bool vynutit, const QVariantMap& parametry)
{
    const QString pole = QStringLiteral("HODNOTA");
    MemTable t(tname);
    t.addField(pole, MemFieldType::String, 100);
    t.Open();
    t.Append();
    t.FieldByName(pole).setAsString(hodnota.trimmed());
    uint8_t stav = 9;
    VyberZCiselniku(t, pole, fname, tname, dotaz, vynutit, stav, parametry);
    TVybranaHodnota v;
    v.prijato = stav < 2;
    v.hodnota = t.FieldByName(pole).AsString().trimmed();
    // the found or chosen row stands in the picker's data
    MemTable& c = FormC01().pFIBDataSetC;
    if (v.prijato && c.isActive() && !c.IsEmpty())
        for (const QString& n : c.fieldNames()) v.radek.insert(n.toUpper(), c.FieldByName(n).AsVariant());
    return v;
}
