// The tyre behaviour of the item editor: volume, pattern, M+S, the URL key,
// the EU label kept in the price table, and under the tyre layout the number,
// name and description composed for a new tyre.
#include "stock/polozky/pneusf1.h"
#include <QFileInfo>
#include "books/provadecukonu.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/forms01.h"
#include "stock/polozky/pneusf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/polozky.h"

namespace stock::pneu {

// True while the row is open for change; the setters and composing methods below test it before
// they write.
bool upravuje(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

QString text(const MemTable& t, const QString& pole)
{
    if (!t.isActive() || !t.hasField(pole)) return {};
    // The emptiness test applies only outside editing, so a row just being inserted can be read
    // before it is posted.
    if (!upravuje(t) && t.IsEmpty()) return {};
    const MemField f = t.FieldByName(pole);
    return f.isNull() ? QString() : f.AsString();
}

// Does nothing when the row is not being edited, so callers need no test of their own. An empty
// text is stored as null, not as an empty string.
void nastav(MemTable& t, const QString& pole, const QString& hodnota)
{
    if (!upravuje(t) || !t.hasField(pole)) return;
    if (hodnota.isEmpty()) t.FieldByName(pole).Clear();
    else t.FieldByName(pole).setAsString(hodnota);
}

void nastavCeny(MemTable& ceny, const QString& pole, const QVariant& hodnota)
{
    if (!ceny.isActive() || !ceny.hasField(pole)) return;
    // Remembers whether an edit was already open: one opened here is posted here, one opened by
    // somebody else is left open for them to finish.
    const bool bylo = upravuje(ceny);
    if (!bylo) ceny.Edit();
    const MemField f = ceny.FieldByName(pole);
    // An invalid or null variant clears the field just as an empty text does; a number 0 is stored
    // as a value.
    if (!hodnota.isValid() || hodnota.isNull() || hodnota.toString().isEmpty()) f.Clear();
    else f.setValue(hodnota);
    if (!bylo) ceny.Post();
}

QString stitek(const MemTable& ceny)
{
    QString s;
    for (const char* p : kStitek) s += text(ceny, QString::fromLatin1(p));
    return s;
}

// Cuts by position: "CB272" gives C, B, 2 and 72. A text that is too short yields empty pieces, so
// an empty label clears all four fields.
void rozlozStitek(MemTable& ceny, const QString& s)
{
    nastavCeny(ceny, QString::fromLatin1(kStitek[0]), s.mid(0, 1));
    nastavCeny(ceny, QString::fromLatin1(kStitek[1]), s.mid(1, 1));
    nastavCeny(ceny, QString::fromLatin1(kStitek[2]), s.mid(2, 1));
    nastavCeny(ceny, QString::fromLatin1(kStitek[3]), s.mid(3, 2));
}

bool jePneu(const QString& stat1)
{
    return stock::JeSkupinaPneu(stat1);
}

}   // namespace stock::pneu

namespace stock {

namespace {

// A dimension read as a number: 0 when the text is none.
double pnRozmer(const QString& t)
{
    bool ok = false;
    // A decimal comma is accepted, so "6,5" reads as 6.5.
    const double v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

// The list must begin and end with a comma. Searching for the code with a comma on both sides
// matches whole codes only, so "N" is not found in ",NN,NZ,".
bool pnVSeznamu(const char* seznam, const QString& hodnota)
{
    const QString h = hodnota.trimmed();
    return !h.isEmpty() && QString::fromLatin1(seznam).contains(QLatin1Char(',') + h + QLatin1Char(','));
}

// The name of a maker (statistical group 2) as the editor shows it beside Stat2.
QString pnNazevVyrobce(const QString& kod)
{
    // A blank code or a missing data module gives an empty name without touching the database.
    if (kod.trimmed().isEmpty() || !DataModule1) return {};
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    return stock::NazevVyrobce(tr, kod);
}

}   // namespace

PneuSF1::PneuSF1(HostitelPneu& h) : d(std::make_unique<Private>(this, h)) {}

// The panel is held by a QPointer, which becomes null if its parent widget has already destroyed
// it; the delete then does nothing.
PneuSF1::~PneuSF1()
{
    // The panel's handlers reach this object: the panel goes first.
    delete d->panel.data();
}

bool PneuSF1::RozlozeniPneu()
{
    const QString ico = Volby.PneuFirmaICO.trimmed();
    // The setting must be filled in, otherwise a firm without an identification number would match
    // an empty setting.
    return Volby.ObchodPneu && !ico.isEmpty() && TH002.ICO.trimmed() == ico;
}

void PneuSF1::Objem()
{
    MemTable& p = d->h.polozka();
    const double w = pnRozmer(pneu::text(p, "INFO1")), pr = pnRozmer(pneu::text(p, "INFO2")), r = pnRozmer(pneu::text(p, "INFO3"));
    if (!(w > 0 && pr > 0 && r > 0) || !pneu::upravuje(p)) return;
    // Width and diameter are in millimetres, the rim in inches. For 205/55 R16 the diameter is 205
    // * 55 / 100 * 2 + 16 * 25.4 = 631.9 mm, and the box around the tyre, 205 * 631.9 * 631.9 /
    // 1e9, is about 0.0819 cubic metres.
    const double dia = w * pr / 100 * 2 + r * 25.4;
    const double objem = w * dia * dia / 1e9;
    // Dimensions no tyre has give a volume no amount column holds: left as it was.
    if (!(objem < 1e12)) return;
    p.FieldByName(QStringLiteral("OBJEM")).setAsCurrency(Zaokrouhli(-4, Currency::fromDouble(objem)));
}

// Composes the number as maker code, two-digit group and six-digit serial. With STAT2 "AB" and
// STAT1 "CL" the prefix is "AB12"; if the highest existing number is "AB12000041", the new one is
// "AB12000042". With no number under the prefix the serial is 000001.
void PneuSF1::CisloPneu()
{
    MemTable& p = d->h.polozka();
    const QString stat1 = pneu::text(p, "STAT1").trimmed();
    if (!pnVSeznamu(",OL,OU,OZ,CL,CU,CZ,4L,4S,4U,4Z,NN,NNX,NV,NVX,NVZ,NXX,NZ,NZN,NZX,", stat1) || !pneu::upravuje(p)) return;
    QString skupina;
    if (stat1 == QLatin1String("OL")) skupina = QStringLiteral("11");
    else if (QStringLiteral("OU,OZ").contains(stat1)) skupina = QStringLiteral("21");
    else if (stat1 == QLatin1String("CL")) skupina = QStringLiteral("12");
    else if (QStringLiteral("CU,CZ").contains(stat1)) skupina = QStringLiteral("22");
    else if (stat1 == QLatin1String("4L")) skupina = QStringLiteral("13");
    else if (QStringLiteral("4S,4U,4Z").contains(stat1)) skupina = QStringLiteral("23");
    else skupina = QStringLiteral("14");
    const QString predpona = pneu::text(p, "STAT2").trimmed() + skupina;
    int dalsi = 1;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const QVariant nejvyssi = stock::NejvyssiCisloPolozky(tr, predpona);
        // The serial number follows the prefix: six digits.
        if (!nejvyssi.isNull()) dalsi = nejvyssi.toString().mid(predpona.size(), 6).toInt() + 1;
    }
    p.FieldByName(QStringLiteral("CISLO")).setAsString(predpona + QStringLiteral("%1").arg(dalsi, 6, 10, QLatin1Char('0')));
}

// Gives a name such as "205/55 R16", but only to tyre groups; other items keep their name. The URL
// key is renewed in both cases because it depends on the description too.
void PneuSF1::NazevPneu()
{
    MemTable& p = d->h.polozka();
    if (!pneu::upravuje(p)) return;
    if (pneu::jePneu(pneu::text(p, "STAT1")))
        pneu::nastav(p, "NAZEV", pneu::text(p, "INFO1") + "/" + pneu::text(p, "INFO2") + " R" + pneu::text(p, "INFO3"));
    pneu::nastav(p, "URL1", NazevPopisURL(pneu::text(p, "NAZEV"), pneu::text(p, "POPIS")));
}

void PneuSF1::PopisPneu()
{
    MemTable& p = d->h.polozka();
    if (!d->h.upravy() || !pneu::upravuje(p)) return;
    // The boxes read below are null until the panel has been built.
    Panel();
    const QString stat1 = pneu::text(p, "STAT1").trimmed();
    QString s;
    if (pnVSeznamu(",CL,CU,CZ,", stat1)) s += QStringLiteral("C ");
    // Load and speed stand together: INFO5 "91" and INFO6 "V" give "91V".
    s += pneu::text(p, "INFO4") + " " + (pneu::text(p, "INFO5") + pneu::text(p, "INFO6")).trimmed() + " ";
    if (d->xl->isChecked()) s += QStringLiteral("XL ");
    for (const char* pole : {"INFOF", "INFOG", "INFOH", "INFOD", "INFOE", "INFOC", "INFOI"}) {
        const QString t = pneu::text(p, QString::fromLatin1(pole));
        if (!t.isEmpty()) s += t + " ";
    }
    // For the listed groups the mark is left out of the description even when the box is ticked.
    if (d->ms->isChecked() && !pnVSeznamu(",OU,4U,4S,CU,NZ,OL,CL,4L,", stat1)) s += QStringLiteral("M+S ");
    const QString dot = pneu::text(p, "INFOJ");
    if (!dot.isEmpty()) s += "DOT" + dot + " ";
    // The maker's name comes last, so it is the first part lost when the text is cut to the column
    // width.
    s += pnNazevVyrobce(pneu::text(p, "STAT2"));
    // The description column is shorter than a composed description can be.
    const int sirka = p.FieldByName(QStringLiteral("POPIS")).def().size;
    pneu::nastav(p, "POPIS", s.left(sirka > 0 ? sirka : 40));
    // Composed from the stored fields after the cut, so the URL key agrees with the description as
    // saved.
    pneu::nastav(p, "URL1", NazevPopisURL(pneu::text(p, "NAZEV"), pneu::text(p, "POPIS")));
}

// The pattern's year and month beside the pattern.
static void pnNactiRokDezenu(MemTable& polozka, MemTable& ceny)
{
    if (!ceny.isActive() || !DataModule1) return;
    // Both stay invalid when the item has no pattern, which clears the year and month left from
    // the item shown before.
    QVariant rok, mes;
    const QString dezen = pneu::text(polozka, "INFO4");
    if (!dezen.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::RokDezenu(tr, dezen, rok, mes);
    }
    pneu::nastavCeny(ceny, QStringLiteral("ROKD"), rok);
    pneu::nastavCeny(ceny, QStringLiteral("MESD"), mes);
}

void PneuSF1::PoZobrazeni()
{
    if (!Volby.ObchodPneu) return;
    Panel();
    MemTable& p = d->h.polozka();
    MemTable& ceny = d->h.ceny();
    // setChecked emits the toggled signal just as a user's click does, so the flag stays up while
    // the boxes are filled from the row.
    d->ukazuje = true;
    pnNactiRokDezenu(p, ceny);
    const auto je = [&](const char* pole, const char* hodnota) { return pneu::text(p, pole).trimmed() == QLatin1String(hodnota); };
    d->xl->setChecked(je("INFO7", "XL"));
    d->ms->setChecked(je("INFO9", "M+S"));
    d->pmsf->setChecked(je("INFOB", "A"));
    d->snih->setChecked(je("INFOL", "A"));
    d->led->setChecked(je("INFOM", "A"));
    // These three fields hold free text, so any content ticks the box; the boxes above need one
    // exact code.
    d->nvo->setChecked(!pneu::text(p, "INFOC").isEmpty());
    d->samo->setChecked(!pneu::text(p, "INFOD").isEmpty());
    d->potl->setChecked(!pneu::text(p, "INFOE").isEmpty());
    const bool disk = pneu::text(p, "NAZEV").trimmed() == QLatin1String("DISK");
    if (ceny.isActive()) {
        // INFO8 has two meanings: the label text for a tyre, the ALCAR value for an item named
        // DISK. ALCAR is cleared first, and the label is emptied for other items, so nothing stays
        // from the previous item.
        pneu::nastavCeny(ceny, QStringLiteral("ALCAR"), QVariant());
        if (pneu::jePneu(pneu::text(p, "STAT1"))) {
            pneu::rozlozStitek(ceny, pneu::text(p, "INFO8"));
        } else {
            pneu::rozlozStitek(ceny, QString());
            if (disk) pneu::nastavCeny(ceny, QStringLiteral("ALCAR"), pneu::text(p, "INFO8"));
        }
    }
    // The edits are bound to their columns before the final refresh, which then shows the values
    // of the columns bound now.
    d->navazDisk(disk);
    d->ukazuje = false;
    d->ukaz(true);
}

void PneuSF1::PoNove()
{
    if (!Volby.ObchodPneu) return;
    MemTable& p = d->h.polozka();
    Objem();
    const QString stat1 = pneu::text(p, "STAT1");
    // The emptiness test must come before at(0), which needs at least one character. Prices are
    // zeroed for groups whose code begins with O, 4, C or N.
    if (pneu::upravuje(p) && !stat1.isEmpty() && QStringLiteral("O4CN").contains(stat1.at(0)))
        for (const char* pole : {"CENA", "RABAT", "CISKV"})
            if (p.hasField(pole)) p.FieldByName(pole).setAsInteger(0);
}

// The pattern among the patterns of the maker that the item number begins
// with; its picture becomes the item's, with a warning when the file is missing.
static void pnDezen(MemTable& p, MemTable& ceny, TDotazyUkonu& dotazy)
{
    const QString vyrobce = pneu::text(p, "CISLO").left(2);
    uint8_t stav = 0;
    // The choice is limited to patterns of the maker whose code forms the first two characters of
    // the item number.
    VyberZCiselniku(p, QStringLiteral("INFO4"), QStringLiteral("DEZEN"), QStringLiteral("S111"),
                    stock::DotazDezenu(),
                    false, stav, {{QStringLiteral("KODVYR"), vyrobce}});
    // Runs before the empty test, so removing the pattern also clears its year and month.
    pnNactiRokDezenu(p, ceny);
    const QString dezen = pneu::text(p, "INFO4");
    if (dezen.isEmpty()) return;
    QString foto;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        foto = stock::FotoDezenu(tr, vyrobce, dezen);
    }
    pneu::nastav(p, "NAZEVFOTO", foto);
    if (p.hasField("ZPUSOBFOTO")) p.FieldByName(QStringLiteral("ZPUSOBFOTO")).setAsInteger(3);
    QString slozka = TS001.SlozkaFoto;
    if (!slozka.isEmpty() && !slozka.endsWith(QLatin1Char('\\')) && !slozka.endsWith(QLatin1Char('/')))
        slozka += QLatin1Char('/');
    const QString cesta = slozka + foto;
    // Backslashes are turned only for the test on disk; the message shows the path as configured.
    // With no picture name the path is just the folder, which is not a file, so the warning
    // appears then too.
    if (!QFileInfo(QString(cesta).replace(QLatin1Char('\\'), QLatin1Char('/'))).isFile())
        dotazy.Oznameni(QStringLiteral("Soubor z obrázkem dezénu nebyl nalezen - doplňte !\r") + cesta);
}

// Works in two stages: the first actions apply to every firm with the tyre trade on, the block
// under RozlozeniPneu only to the layout firm. Nothing happens unless the item row is being
// edited.
QString PneuSF1::PoOpusteni(const QString& sloupecVstup)
{
    if (!Volby.ObchodPneu) return {};
    Panel();
    MemTable& p = d->h.polozka();
    if (!pneu::upravuje(p)) return {};
    const QString s = sloupecVstup.toUpper();
    const auto je = [&s](std::initializer_list<const char*> l) {
        for (const char* x : l)
            if (s == QLatin1String(x)) return true;
        return false;
    };
    // Entering one of these groups ticks M+S; changing to another group does not untick it.
    if (s == QLatin1String("STAT1") && pnVSeznamu(",OZ,OU,CZ,CU,4Z,4U,", pneu::text(p, "STAT1"))) d->ms->setChecked(true);
    if (je({"INFO1", "INFO2", "INFO3"})) Objem();
    if (s == QLatin1String("INFO4")) pnDezen(p, d->h.ceny(), d->h.dotazy());
    if (je({"NAZEV", "POPIS"})) pneu::nastav(p, "URL1", NazevPopisURL(pneu::text(p, "NAZEV"), pneu::text(p, "POPIS")));
    QString fokus;
    if (RozlozeniPneu()) {
        if (s == QLatin1String("STAT2")) pneu::nastav(p, "KATSLEV", pneu::text(p, "STAT2"));
        if (je({"STAT1", "STAT2"}) && d->h.nova() && FormS01 && FormS01->SklPolZpusob == 1) CisloPneu();
        if (je({"INFO1", "INFO2", "INFO3"})) NazevPneu();
        if (s == QLatin1String("INFO6")) {
            // The speed text is copied to STAT3 first, so the code list lookup starts from it.
            pneu::nastav(p, "STAT3", pneu::text(p, "INFO6"));
            uint8_t stav = 0;
            VyberZCiselniku(p, QStringLiteral("STAT3"), QStringLiteral("KOD"), QStringLiteral("SC093"), QString(), false, stav);
        }
        if (je({"INFOC", "INFOD", "INFOE"})) {
            QCheckBox* b = s == QLatin1String("INFOC") ? d->nvo : s == QLatin1String("INFOD") ? d->samo : d->potl;
            // The earlier state of the flag is put back rather than set to false, in case the call
            // came while the panel was already being filled.
            const bool b0 = d->ukazuje;
            d->ukazuje = true;
            b->setChecked(!pneu::text(p, s).isEmpty());
            d->ukazuje = b0;
        }
        // The dimensions are missing because they go into the name; STAT2 is present because the
        // maker's name closes the description.
        if (je({"INFO4", "INFO5", "INFO6", "INFOC", "INFOD", "INFOE", "INFOF", "INFOG", "INFOH", "INFOI", "INFOJ", "STAT2"}))
            PopisPneu();
        if (d->h.nova()) {
            if (s == QLatin1String("STAT2")) fokus = QStringLiteral("INFO1");
            else if (s == QLatin1String("PCENA")) fokus = QStringLiteral("POZNAMKA1");
            else if (s == QLatin1String("POZNAMKA1")) fokus = QStringLiteral("PRUMCENA1");
            else if (s == QLatin1String("POPIS") && !d->zPanelu) fokus = QStringLiteral("PCENA");
        }
    }
    // The actions above may have changed fields other than the one left, so both the panel and the
    // editor's own edits are refreshed.
    d->ukaz(true);
    d->h.obnovPole();
    // The width is an edit of the panel: it takes the focus itself.
    if (QLineEdit* e = d->edit(fokus); e && d->panel && d->panel->isVisible()) {
        e->setFocus(Qt::OtherFocusReason);
        return {};
    }
    return fokus;
}

ZnakyPneu PneuSF1::Znaky() const
{
    // The boxes must exist before they are read, and building the panel is not a const operation,
    // hence the cast.
    const_cast<PneuSF1*>(this)->Panel();
    const MemTable& c = d->h.ceny();
    ZnakyPneu z;
    z.xl = d->xl->isChecked();
    z.ms = d->ms->isChecked();
    z.pmsf = d->pmsf->isChecked();
    z.snih = d->snih->isChecked();
    z.led = d->led->isChecked();
    // The label is taken from the price table, where the edits keep it in four fields, not from
    // INFO8, which may still hold the earlier text.
    z.trida1 = pneu::text(c, pneu::kStitek[0]);
    z.trida2 = pneu::text(c, pneu::kStitek[1]);
    z.hluk = pneu::text(c, pneu::kStitek[2]);
    z.hlukDB = pneu::text(c, pneu::kStitek[3]);
    z.alcar = pneu::text(c, "ALCAR");
    return z;
}

}   // namespace stock
