/*
 * Shows one firm's register extract in a read-only dialog and can hand it back to the caller, and
 * separately writes the result of a VIES check into a table record. UkazVypisRegistru sets the
 * firm number and country, then runs the dialog. The first show event triggers the lookup, which
 * fills DatAres, and zobraz copies that into the widgets. DatAres stays the single source: the
 * caller receives it and not the text of the fields. KontrolaVIESZaznamu uses no dialog state and
 * works on the record passed to it.
 */
#include "addresses/formh33.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "addresses/formh32_p.h"
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"

TFormH33::TFormH33(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormH33"));
    setWindowTitle(S("Výpis z dat registru ARES"));
    auto* hlavni = new QVBoxLayout(this);
    // Builds one form row with a read-only field for each name. The name serves as both object
    // name and key in pole, so it must match the key zobraz uses, or the field stays blank. The
    // row layout is returned so that a further widget can join it, as CheckDIC does beside DIC.
    auto edit = [this](QFormLayout* l, const QString& popis, std::initializer_list<const char*> jmena) {
        auto* radek = new QHBoxLayout;
        for (const char* j : jmena) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(j));
            e->setReadOnly(true);
            pole.insert(QString::fromLatin1(j), e);
            radek->addWidget(e);
        }
        l->addRow(popis, radek);
        return radek;
    };
    auto skupina = [&](const char* titulek) {
        auto* g = new QGroupBox(S(titulek), this);
        hlavni->addWidget(g);
        return new QFormLayout(g);
    };
    auto zaskrtnuti = [this](const char* text, const char* jmeno) {
        auto* c = new QCheckBox(S(text), this);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setEnabled(false);
        return c;
    };

    QFormLayout* vypis = skupina("Výpis");
    edit(vypis, S("Požadavek na výpis - IČO"), {"ICO"});
    edit(vypis, S("Datum a čas výpisu"), {"DatZapis", "CasZapis"});
    edit(vypis, S("Stav subjektu"), {"StavSubj"});
    QHBoxLayout* dic = edit(vypis, S("DIČ"), {"DIC"});
    CheckDIC = zaskrtnuti("DIČ - registrace", "CheckDIC");
    dic->addWidget(CheckDIC);
    auto* priznaky = new QHBoxLayout;
    CheckInsolv = zaskrtnuti("Insolventní rejstřík", "CheckInsolv");
    CheckUpadci = zaskrtnuti("Evidence úpadců", "CheckUpadci");
    priznaky->addWidget(CheckInsolv);
    priznaky->addWidget(CheckUpadci);
    vypis->addRow(QString(), priznaky);
    edit(vypis, QString(), {"Smlouva"});

    QFormLayout* sidlo = skupina("Název, adresa sídla");
    edit(sidlo, S("Název - firma"), {"Nazev1"});
    edit(sidlo, S("Právní forma"), {"PravniForma"});
    edit(sidlo, S("Adresa - ulice a č.p."), {"Ulice"});
    edit(sidlo, S("PSČ - Město / Obec"), {"PSC", "Misto"});
    edit(sidlo, S("Název státu"), {"Zeme"});
    edit(sidlo, S("Kraj - kód, název"), {"KodKraje", "NazKraje"});
    edit(sidlo, S("Okres - kód, název"), {"KodOkresu", "NazOkresu"});

    QFormLayout* or_ = skupina("Registrace - obchodní rejstřík");
    CheckOR = zaskrtnuti("Zapsáno u", "CheckOR");
    // Built by hand because the row's label is a checkbox, while edit takes only text. It still
    // has to be entered in pole for zobraz to fill it.
    auto* zapsano = new QLineEdit(this);
    zapsano->setObjectName(QStringLiteral("RegZapis"));
    zapsano->setReadOnly(true);
    pole.insert(QStringLiteral("RegZapis"), zapsano);
    or_->addRow(CheckOR, zapsano);
    edit(or_, S("Oddíl, vložka"), {"RegOV"});
    edit(or_, S("Datum zápisu"), {"RegDatum"});

    QFormLayout* zu = skupina("Registrace - živnostenský úřad");
    CheckZU = zaskrtnuti("Kód, název živn.úřadu", "CheckZU");
    auto* kodZU = new QHBoxLayout;
    for (const char* j : {"KodZU", "NazZU"}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(j));
        e->setReadOnly(true);
        pole.insert(QString::fromLatin1(j), e);
        kodZU->addWidget(e);
    }
    zu->addRow(CheckZU, kodZU);
    MemoPoznamka = new QPlainTextEdit(this);
    MemoPoznamka->setObjectName(QStringLiteral("Poznamka"));
    MemoPoznamka->setReadOnly(true);
    zu->addRow(S("Předmět podníkání"), MemoPoznamka);

    auto* tlacitka = new QHBoxLayout;
    btnPrevzit = new QPushButton(S("Převzít adresu, DIČ"), this);
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    // Stays disabled until UkazVypisRegistru enables it for a caller that wants to take the data
    // over.
    btnPrevzit->setEnabled(false);
    btnKonec = new QPushButton(S("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tlacitka->addStretch();
    tlacitka->addWidget(btnPrevzit);
    tlacitka->addWidget(btnKonec);
    hlavni->addLayout(tlacitka);
    connect(btnPrevzit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads once per dialog, since a window can get several show events. The flag is set before Nacti
// so that a show event arriving during the lookup cannot start a second one. The public inputs
// must therefore be set before showing.
void TFormH33::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (nacteno_) return;
    nacteno_ = true;
    Nacti();
}

void TFormH33::Nacti()
{
    // With no number there is no lookup and no redraw, so the window opens with blank fields.
    if (icoBasic.trimmed().isEmpty()) return;
    // The comparison is exact, so nazZeme has to arrive trimmed and in upper case, as
    // UkazVypisRegistru prepares it. With RegistrBIR off, Polish and Slovak firms go to AresBasic
    // like the others.
    if (registr::RegistrBIR() && (nazZeme == QLatin1String("POLSKO") || nazZeme == QLatin1String("SLOVENSKO")))
        NajdiBIR(icoBasic);
    else
        AresBasic(icoBasic, nazZeme);
}

void TFormH33::AresBasic(const QString& ico1, const QString& naz1)
{
    (void)naz1;
    TDotazyOknem dotazy;
    registr::AresBasic(ico1, DatAres, dotazy);
    zobraz();
}

void TFormH33::NajdiBIR(const QString& ico1)
{
    if (ico1.trimmed().isEmpty()) {
        TDotazyOknem().Oznameni(S("Není zadáno IČO subjektu !"));
        return;
    }
    // The lookup fills a local extract, so a failed one cannot leave DatAres half overwritten.
    registr::VypisRegistru v;
    // not found: the extract stays as it was, and nothing is said
    if (registr::NajdiBIR(ico1, v)) DatAres = v;
    zobraz();
}

// Copies DatAres to the widgets. The table pairs each key of pole with a pointer into DatAres, so
// the texts are read at the moment of the call. A key missing from pole yields a null pointer and
// is skipped. A new text field needs both a row in the constructor and an entry here.
void TFormH33::zobraz()
{
    const registr::VypisRegistru& v = DatAres;
    const std::pair<const char*, const QString*> hodnoty[] = {
        {"ICO", &v.ICO},           {"DatZapis", &v.DatZapis},       {"CasZapis", &v.CasZapis},
        {"StavSubj", &v.StavSubj}, {"DIC", &v.DIC},                 {"Smlouva", &v.Smlouva},
        {"Nazev1", &v.Nazev1},     {"PravniForma", &v.PravniForma}, {"Ulice", &v.Ulice},
        {"PSC", &v.PSC},           {"Misto", &v.Misto},             {"Zeme", &v.Zeme},
        {"KodKraje", &v.KodKraje}, {"NazKraje", &v.NazKraje},       {"KodOkresu", &v.KodOkresu},
        {"NazOkresu", &v.NazOkresu}, {"RegZapis", &v.RegZapis},     {"RegOV", &v.RegOV},
        {"RegDatum", &v.RegDatum}, {"KodZU", &v.KodZU},             {"NazZU", &v.NazZU}};
    for (const auto& [j, h] : hodnoty)
        if (QLineEdit* e = pole.value(QString::fromLatin1(j))) e->setText(*h);
    MemoPoznamka->setPlainText(v.Poznamka);
    CheckDIC->setChecked(v.dicRegistrace);
    CheckInsolv->setChecked(v.insolvence);
    CheckUpadci->setChecked(v.upadce);
    CheckOR->setChecked(v.zapsanoOR);
    CheckZU->setChecked(v.zivnostUrad);
}

// Returns true, and writes vypis, only when the dialog was accepted, prevzit was set, radek is set
// in the extract and Cislo is 0. In every other case vypis keeps its previous content, so the
// caller must test the result before using it.
bool UkazVypisRegistru(QWidget* rodic, const QString& ico, const QString& zeme, const QString& kod, bool prevzit,
                       registr::VypisRegistru& vypis)
{
    TFormH33 d(rodic);
    d.icoBasic = ico.trimmed();
    // Nacti compares whole upper-case names: " Slovensko " becomes "SLOVENSKO" here and matches.
    d.nazZeme = zeme.trimmed().toUpper();
    d.kodZeme = kod.trimmed().toUpper();
    d.btnPrevzit->setEnabled(prevzit);
    const bool ok = SpustDialog(d) == QDialog::Accepted && prevzit && d.DatAres.radek && d.DatAres.Cislo == 0;
    if (ok) vypis = d.DatAres;
    return ok;
}

// The return value says whether the number is valid, while odpoved says whether the check gave an
// answer at all. A false return with odpoved true is thus a real negative, and with odpoved false
// nothing is known. Passing null for odpoved is allowed.
bool KontrolaVIESZaznamu(MemTable& zaznam, bool ukaz, bool* odpoved)
{
    if (odpoved) *odpoved = false;
    TDotazyOknem dotazy;
    const QString dic = zaznam.hasField(QStringLiteral("DIC")) ? zaznam.FieldByName(QStringLiteral("DIC")).AsString().trimmed() : QString();
    QStringList r;
    const bool platny = registr::KontrolaVIESFirmy(dic, ukaz, dotazy, &r);
    if (dic.isEmpty()) return false;
    if (odpoved) *odpoved = r.size() >= 6;
    // Fields are written only when the caller already has the record in Edit or Insert; otherwise
    // just the verdict is returned. The record is not posted here, so saving remains with the
    // caller.
    const bool upravy = zaznam.state() == MemTable::State::Edit || zaznam.state() == MemTable::State::Insert;
    if (!upravy) return platny;
    // A check that did not get through (no answer, a fault) has been told;
    // it says nothing about the number, so nothing is recorded.
    const bool vysledek = r.size() >= 6;
    if (!vysledek) return false;
    // At least six items are in r at this point, which makes indexes 1 to 4 valid. A negative
    // answer is recorded too, with VIES_PLATCE set to "NE".
    const std::pair<const char*, QString> pole[] = {{"VIES_DIC", vysledek ? r.at(1) : dic},
                                                     {"VIES_DATUM", vysledek ? r.at(2) : QString()},
                                                     {"VIES_IDENT", vysledek ? r.at(3) : QString()},
                                                     {"VIES_NAZEV", vysledek ? r.at(4) : QString()},
                                                     {"VIES_PLATCE", platny ? QStringLiteral("ANO") : QStringLiteral("NE")}};
    for (const auto& [j, h] : pole) {
        const QString n = QString::fromLatin1(j);
        // Tables that carry only some of the VIES columns are accepted; the absent ones are passed
        // over.
        if (!zaznam.hasField(n)) continue;
        const MemField f = zaznam.FieldByName(n);
        // An empty value clears the field, so a result left from an earlier check does not survive
        // beside the new one.
        if (h.isEmpty()) f.Clear();
        else if (f.def().type == MemFieldType::Date || f.def().type == MemFieldType::DateTime)
            f.setAsDate(QDate::fromString(h, QStringLiteral("dd.MM.yyyy")));
        else f.setAsString(f.def().size > 0 ? h.left(f.def().size) : h);
    }
    return platny;
}
