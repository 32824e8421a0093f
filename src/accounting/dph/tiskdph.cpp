// The prints of the VAT window without widgets (see tiskdph.h).
#include "accounting/dph/tiskdph.h"
#include <QHash>
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"

namespace dph {

namespace {

QString txtTD(const char* t) { return QString::fromUtf8(t); }

// Blanks around the name and its case do not matter. A report with this prefix passes the list
// filter only when SestavyPriznani names it for the year, so a new return report has to be added
// there to be offered.
bool jePriznani(const QString& nazev) { return nazev.trimmed().toUpper().startsWith(QLatin1String("TDPHPR")); }

Currency kcTD(const MemTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsCurrency(); }

QString stredRadku(const MemTable& t) { return t.FieldByName(QStringLiteral("STRED")).AsString().trimmed(); }

}   // namespace

QStringList SestavyPriznani(int rok)
{
    if (rok <= 2008) return {QStringLiteral("TDPHPR01"), QStringLiteral("TDPHPR02"), QStringLiteral("TDPHPR03"), QStringLiteral("TDPHPR04")};
    if (rok == 2009) return {QStringLiteral("TDPHPR05"), QStringLiteral("TDPHPR06")};
    if (rok == 2010) return {QStringLiteral("TDPHPR07"), QStringLiteral("TDPHPR08")};
    return {QStringLiteral("TDPHPR09")};
}

// Clears pole before reading syrove, so the two must be separate arrays. Entries past pocet or
// past the array's end are not read, and vysledek ends as the count of entries kept. For 2009 a
// list of TDPHPR04, TDPHPR05 and TDPHKZ51 gives the last two and vysledek 2.
void FiltrujSestavyDPH(const TPoleTisku& syrove, int pocet, int rok, TPoleTisku& pole, int& vysledek)
{
    const QStringList roku = SestavyPriznani(rok);
    pole = {};
    vysledek = 0;
    for (int i = 0; i < pocet && i < int(syrove.size()); ++i) {
        const QString nazev = syrove[size_t(i)].NAZEV.str().trimmed();
        if (jePriznani(nazev) && !roku.contains(nazev.toUpper())) continue;
        pole[size_t(vysledek++)] = syrove[size_t(i)];
    }
}

QString PopisFormulare(const QString& popis, int rok, const QString& verzePdf)
{
    QString p = popis;
    if (rok >= 2015) p.replace(QLatin1String("17"), verzePdf).replace(QLatin1String("602XML"), QLatin1String("PDF"));
    else if (rok == 2013 || rok == 2014) p.replace(QLatin1String("17"), QLatin1String("18"));
    return p;
}

// A page number without a report of its own falls back to the tab's first report, so tab 1 gives
// TDPHZP11 for page 0. Tab 0 and unknown tabs give an empty name, which PredvybranaSestava turns
// into the first entry of the list.
QString SestavaZalozky(const ZalozkaTisku& z)
{
    switch (z.zalozka) {
    case 1: return z.vnitrni == 2 ? QStringLiteral("TDPHZP31") : z.vnitrni == 1 ? QStringLiteral("TDPHZP21") : QStringLiteral("TDPHZP11");
    case 2: return QStringLiteral("TDPHKZ51");
    case 3: return QStringLiteral("TDPHSH41");
    case 4: return z.vnitrni == 1 ? QStringLiteral("TDPHP922") : QStringLiteral("TDPHP921");
    case 5: return QStringLiteral("TDPHKH11");
    case 6: return QStringLiteral("TDPHOSS1");
    default: return {};
    }
}

// A result of 0 can mean that the first entry matched or that nothing did, so it cannot serve as a
// test for presence. Names are compared by their beginning, so an entry with a longer name matches
// too.
int PredvybranaSestava(const TPoleTisku& pole, int pocet, const ZalozkaTisku& z)
{
    const QString hledana = SestavaZalozky(z);
    if (hledana.isEmpty()) return 0;
    // the EU summary report's pages share one entry, whatever its last digits
    const QString zacatek = z.zalozka == 3 ? QStringLiteral("TDPHSH") : hledana;
    for (int i = 0; i < pocet; ++i)
        if (pole[size_t(i)].NAZEV.str().trimmed().toUpper().startsWith(zacatek)) return i;
    return 0;
}

QString SazbaProTisk(double sazba) { return QString::asprintf("%2.2f", sazba) + QLatin1Char('%'); }

QStringList ZakladParametruDPH(const QString& sestava, const QString& firma, const QString& dic, double zakladni,
                               double snizena, int obdobi1, int obdobi2)
{
    return {sestava, firma, dic, SazbaProTisk(zakladni), SazbaProTisk(snizena), QString::number(obdobi1), QString::number(obdobi2)};
}

// The call changes its parameters: the first group on a page holding output sets parameter 9 to A
// and answers false, the next call finds the A and answers true. Nothing here takes the mark back.
// The size test has to come before at(8) and at(9), which need ten entries.
bool NovaStranaSkupiny(int sekce, bool stranaMaVystup, QStringList& parametry)
{
    if (sekce != 5 || !stranaMaVystup || parametry.size() < 10 || parametry.at(8) != QLatin1String("A")) return false;
    const bool nova = parametry.at(9) == QLatin1String("A");
    parametry[9] = QStringLiteral("A");
    return nova;
}

// An empty box or a word gives page 1, but a number out of range is not corrected: with 4 pages, 0
// and 5 both give 0. With no pages at all the result is 0 even for 1.
int StranaHlaseni(const QString& zadano, int pocetStran)
{
    bool ok = false;
    int s = zadano.trimmed().toInt(&ok);
    if (!ok) s = 1;
    return s < 1 || s > pocetStran ? 0 : s;
}

QString TextChybneStrany() { return txtTD("Chybné zadání čísla strany !"); }

QString SestavaStranyHlaseni(int strana) { return strana % 2 ? QStringLiteral("TDPHSH41") : QStringLiteral("TDPHSH42"); }

QString TextDruhuDokladu(const QString& znak)
{
    static const QHash<QString, const char*> texty{{QStringLiteral("FP"), "Nákup na fakturu"},  {QStringLiteral("PV"), "Nákup za hotové"},
                                                   {QStringLiteral("FV"), "Prodej na fakturu"}, {QStringLiteral("PP"), "Prodej za hotové"},
                                                   {QStringLiteral("OV"), "Ostatní přij.plnění"}, {QStringLiteral("OP"), "Ostatní uskut.plnění"}};
    const auto it = texty.constFind(znak.trimmed().toUpper());
    return it == texty.cend() ? QString() : txtTD(it.value());
}

QString TextZadneDoklady() { return txtTD("Pro tiskovou sestavu nebyly nalezeny žádné doklady !"); }

void DefinujPrehledStredisek(MemTable& u078)
{
    u078.clearFields();
    static const MemFieldSpec pole[] = {
        {"Stred", MemFieldType::String, 4},         {"NazevStred", MemFieldType::String, 30}, {"KcDPHNakup", MemFieldType::Currency, 0},
        {"KcDPHProdej", MemFieldType::Currency, 0}, {"KcOdvod", MemFieldType::Currency, 0},   {"KcOdpocet", MemFieldType::Currency, 0},
    };
    u078.addFields(pole);
    u078.Open();
}

// The columns come from the purchase table, so its fields must be defined by now.
// VypocetDokladuStredisek copies sales rows into the same columns by name, so the sales fields
// need namesakes there.
void DefinujDokladyStredisek(MemTable& u079, const MemTable& nakupy)
{
    u079.clearFields();
    for (int i = 0; i < nakupy.fieldCount(); ++i) {
        const MemFieldDef& d = nakupy.fieldDef(i);
        u079.addField(d.name, d.type, d.size);
    }
    u079.addField(QStringLiteral("TypDok"), MemFieldType::String, 1);
    u079.addField(QStringLiteral("NazevStred"), MemFieldType::String, 40);
    u079.addField(QStringLiteral("ZnakText"), MemFieldType::String, 40);
    u079.Open();
}

// Sums both tables in memory first and writes the rows afterwards, since a centre may occur in
// either table or in both. With purchase VAT 300 and sales VAT 500 the row gets KcOdvod 200 and
// KcOdpocet 0; the other way round it gets 0 and 200.
void VypocetPrehleduStredisek(MemTable& nakupy, MemTable& prodeje, MemTable& u078, const NazevStrediska& nazev)
{
    DefinujPrehledStredisek(u078);
    QHash<QString, std::pair<Currency, Currency>> soucty;   // purchase and sales VAT by centre
    // The hash has no order of its own; this list keeps the centres as they were first met.
    QStringList poradi;
    const auto projdi = [&](MemTable& t, bool prodej) {
        if (!t.isActive()) return;
        t.DisableControls();
        for (t.First(); !t.Eof(); t.Next()) {
            const QString s = stredRadku(t).toUpper();
            // Has to stand before soucty[s], which inserts the centre and would make it look
            // known.
            if (!soucty.contains(s)) poradi << s;
            // band 1 already holds the second reduced rate: its VAT is not added again
            const Currency dph = kcTD(t, "KCDPH1") + kcTD(t, "KCDPH2");
            auto& r = soucty[s];
            (prodej ? r.second : r.first) += dph;
        }
        t.First();
        t.EnableControls();
    };
    projdi(nakupy, false);
    projdi(prodeje, true);
    for (const QString& s : poradi) {
        const auto [nakup, prodej] = soucty.value(s);
        const Currency rozdil = prodej - nakup;
        u078.Append();
        u078.FieldByName(QStringLiteral("Stred")).setAsString(s);
        u078.FieldByName(QStringLiteral("NazevStred")).setAsString(nazev ? nazev(s).left(30) : QString());
        u078.FieldByName(QStringLiteral("KcDPHNakup")).setAsCurrency(nakup);
        u078.FieldByName(QStringLiteral("KcDPHProdej")).setAsCurrency(prodej);
        u078.FieldByName(QStringLiteral("KcOdvod")).setAsCurrency(rozdil > Currency() ? rozdil : Currency());
        u078.FieldByName(QStringLiteral("KcOdpocet")).setAsCurrency(rozdil > Currency() ? Currency() : -rozdil);
        u078.Post();
    }
    u078.setIndexFieldNames(QStringLiteral("Stred"));
    u078.First();
}

// Makes one row per centre, document kind, book and document: the first source row is copied
// whole, later ones only add their amounts to it. Both bounds belong to the range and are compared
// as text, so centre 10 comes before 9.
void VypocetDokladuStredisek(MemTable& nakupy, MemTable& prodeje, const QString& prvni, const QString& posledni,
                             MemTable& u079, const NazevStrediska& nazev, const std::function<void()>& krok)
{
    // centres compared in upper case, as the overview counts them (a centre
    // typed in lower case is no centre beyond the range's end)
    const QString od = prvni.trimmed().toUpper();
    // one centre given: only it; none: every centre
    const QString do_ = !posledni.trimmed().isEmpty() ? posledni.trimmed().toUpper() : !od.isEmpty() ? od : QStringLiteral("ZZZZ");
    DefinujDokladyStredisek(u079, nakupy);
    QHash<QString, int> radky;   // the rows by centre, kind, book and document, in upper case
    const auto projdi = [&](MemTable& t, bool prodej) {
        if (!t.isActive()) return;
        t.DisableControls();
        for (t.First(); !t.Eof(); t.Next()) {
            // Told before the range and kind tests, so a progress count covers the skipped rows as
            // well.
            if (krok) krok();
            const QString s = stredRadku(t);
            if (s.toUpper() < od || s.toUpper() > do_) continue;
            const QString znak = t.FieldByName(QStringLiteral("ZNAK")).AsString().trimmed();
            // Sales rows of other kinds are left out here, while purchase rows pass with any kind.
            if (prodej && znak != QLatin1String("FV") && znak != QLatin1String("PP") && znak != QLatin1String("OP")) continue;
            // Upper case joins rows whose key differs only in case; the row keeps the spelling of
            // the first. The separator keeps neighbouring parts apart: book 1 with document 12 and
            // book 11 with document 2 would otherwise give the same key.
            const QString klic = (s + QLatin1Char('|') + znak + QLatin1Char('|') + t.FieldByName(QStringLiteral("KNIHA")).AsString()
                                  + QLatin1Char('|') + t.FieldByName(QStringLiteral("DOKLAD")).AsString())
                                     .toUpper();
            try {
                if (const auto it = radky.constFind(klic); it != radky.cend()) {
                    u079.setRecNo(it.value());
                    u079.Edit();
                    // Only currency fields are summed; fields of other types stay as the first row
                    // of the document had them.
                    for (int i = 0; i < t.fieldCount(); ++i) {
                        if (t.fieldDef(i).type != MemFieldType::Currency) continue;
                        const MemField c = u079.FieldByName(t.fieldDef(i).name);
                        c.setAsCurrency(c.AsCurrency() + t.field(i).AsCurrency());
                    }
                    u079.Post();
                    continue;
                }
                u079.Append();
                for (int i = 0; i < t.fieldCount(); ++i) u079.FieldByName(t.fieldDef(i).name).setValue(t.field(i).AsVariant());
                u079.FieldByName(QStringLiteral("TypDok")).setAsString(prodej ? QStringLiteral("P") : QStringLiteral("N"));
                u079.FieldByName(QStringLiteral("NazevStred")).setAsString(nazev ? nazev(s).left(40) : QString());
                u079.FieldByName(QStringLiteral("ZnakText")).setAsString(TextDruhuDokladu(znak));
                u079.Post();
                // Remembered only after Post, so a row that failed is not found by a later row of
                // the same document.
                radky.insert(klic, u079.RecNo());
            } catch (const std::exception&) {
                // a row the list cannot take is left out
                if (u079.state() != MemTable::State::Browse) u079.Cancel();
            }
        }
        t.First();
        t.EnableControls();
    };
    projdi(nakupy, false);
    projdi(prodeje, true);
    // Sorted only after filling: radky finds rows by record number, which a change of order could
    // shift.
    u079.setIndexFieldNames(QStringLiteral("STRED;ZNAK;KNIHA;DOKLAD"));
    u079.First();
}

QString NazevStrediskaHC51(const QString& stred)
{
    if (stred.trimmed().isEmpty()) return {};
    uint8_t stav = 0;
    QString hodnota;
    VratHodnotuCis(QStringLiteral("HC51"), stred, QString(), QStringLiteral("Nazev"), stav, hodnota);
    return stav == 0 ? hodnota.trimmed() : QString();
}

} // namespace dph
