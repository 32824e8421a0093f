// The business trips' entry rules: the head fields, the legs' columns, the
// way back, the write and the cancellation.
#include <QLineEdit>
#include <QTableWidget>
#include "admin/formk01.h"
#include "admin/formk24.h"
#include "admin/bunkykancelare.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"

namespace {

QString txtK24u(const char* t) { return QString::fromUtf8(t); }

// The text of one cell into its leg; the message when it is no value of its column.
QString prevezmiBunkuK24(UsekPC& u, const QString& n, const QString& text)
{
    // A refusal returns before anything is assigned, so the leg keeps the last value it accepted.
    const QString spatne = txtK24u("Chybně zadaná hodnota: ") + text.trimmed();
    if (n == u"DATUM" || n == u"DATUMKON") {
        const auto d = kancelar::DatumBunky(text);
        if (!d) return spatne;
        (n == u"DATUM" ? u.datum : u.datumKon) = *d;
    } else if (n == u"ODJEZD" || n == u"PRIJEZD") {
        const auto c = kancelar::CasBunky(text);
        if (!c) return spatne;
        (n == u"ODJEZD" ? u.odjezd : u.prijezd) = *c;
    } else if (n == u"ODKUD") u.odkud = text.trimmed().left(40);
    else if (n == u"KAM") u.kam = text.trimmed().left(40);
    else if (n == u"UCEL") u.ucel = text.trimmed().left(40);
    else if (n == u"DRUH") u.druh = text.trimmed().toUpper().left(3);
    else if (n == u"SAZBA" || n == u"KM" || n == u"OSTATVYD") {
        const auto c = kancelar::CastkaBunky(text);
        if (!c) return spatne;
        (n == u"SAZBA" ? u.sazba : n == u"KM" ? u.km : u.ostatVyd) = *c;
    }
    // Columns not named above pass without being read, which lets prevezmiUseky send every cell of
    // the grid through here.
    return {};
}

// Minutes between two times of one day: 8:00 to 9:30 is 5400 seconds, so 90. Midnight counts as a
// time not filled in, and an arrival before the departure gives 0, not a negative number.
int minutyK24(const QTime& od, const QTime& po)
{
    if (!od.isValid() || !po.isValid() || od == QTime(0, 0) || po == QTime(0, 0)) return 0;
    return std::max(0, od.secsTo(po) / 60);
}

} // namespace

// Runs when a head field is left: takes its text into cesta, refreshes what depends on it and
// moves the focus on. A refused value returns early, so cesta stays as it was and the focus is not
// moved.
void TFormK24::OdchodPole(const QString& n)
{
    QLineEdit* e = pole.value(n);
    const QString t = e->text().trimmed();
    const auto dalsi = [this](const char* p) { pole.value(QLatin1String(p))->setFocus(); };
    if (n == u"VOZIDLO") {
        const auto v = sluzba.Vozidlo(t.toInt());
        if (!v) {
            ui::ShowMessage(txtK24u("Vozidlo \"%1\" není v číselníku vozidel !").arg(t));
            return;
        }
        // Must be worked out before the head takes over the new vehicle. A trip with no vehicle
        // yet does not count as moved to another series.
        const bool jinaRada = cesta.vozidlo > 0 && v->v.knihaPrik != cesta.knihaPrik;
        cesta.vozidlo = v->v.vozidlo;
        cesta.spz = v->v.spz;
        cesta.typ = v->v.typ;
        cesta.sazba = v->nahrKm;
        // a new trip, or a saved one moved to another vehicle's series, is
        // numbered by the write from the new series; the offer is a look only
        if (bF2 || jinaRada) {
            cesta.knihaPrik = v->v.knihaPrik;
            cesta.doklad = 0;
        }
        // A number is offered only while the trip has none; 0 means there is nothing to offer.
        nabidka_ = cesta.doklad <= 0 ? sluzba.NabidniCislo(cesta.knihaPrik) : 0;
        zobrazHlavu();
        dalsi("RIDIC");
    } else if (n == u"RIDIC") {
        cesta.ridic = t.toInt();
        // With no name found, the name already in the head stays and the focus goes to JMENO so
        // that it can be typed; a found name skips that field.
        const QString jmeno = cesta.ridic > 0 ? sluzba.JmenoRidice(cesta.ridic) : QString();
        if (!jmeno.isEmpty()) cesta.jmeno = jmeno;
        // Only legs added from now on take this kind, through novyUsek; legs already in the grid
        // keep theirs.
        kDruh = TSluzbaPracCest::SadaZ(cesta.ridic) ? QStringLiteral("AUS") : QStringLiteral("AUV");
        zobrazHlavu();
        dalsi(jmeno.isEmpty() ? "JMENO" : "SAZBA");
    } else if (n == u"JMENO") {
        cesta.jmeno = t.left(50);
        dalsi("SAZBA");
    } else if (n == u"SAZBA") {
        const auto c = kancelar::CastkaBunky(t);
        if (!c || *c < Currency()) {
            ui::ShowMessage(txtK24u("Chybně zadaná hodnota: ") + t);
            return;
        }
        cesta.sazba = *c;
        zobrazHlavu();
        dalsi("DATUMUC");
    } else if (n == u"DATUMUC") {
        const auto d = kancelar::DatumBunky(t);
        if (!d) {
            ui::ShowMessage(txtK24u("Chybně zadané datum !"));
            return;
        }
        cesta.datumUc = *d;
        // The date offered to a new leg only moves back: with 10 March held, entering 8 March
        // changes it and entering 12 March does not.
        if (d->isValid() && (!kDatum.isValid() || *d < kDatum)) kDatum = *d;
        dalsi("KAM");
    } else if (n == u"KAM") {
        cesta.kam = t.left(40);
        // A known route from the home place presets time, distance and destination for the next
        // new leg. With no such route the earlier presets stay.
        if (const auto r = sluzba.Trasa(TK001.Misto.trimmed(), cesta.kam)) {
            kCas = r->cas;
            kKm = Currency::fromInt(r->km);
            kKam = cesta.kam;
        }
        dalsi("UCEL");
    } else if (n == u"UCEL") {
        cesta.ucel = t.left(40);
        kUcel = cesta.ucel;
        // entering the grid with no legs appends one
        if (cesta.useky.empty()) pridejUsek();
        else GridUseky->setFocus();
    }
}

// Builds a leg from the presets (kDatum, kMisto, kKam, kDruh, kUcel, kCas, kKm) and the head,
// without adding it. pridejUsek must refresh the presets first, because the start of a later leg
// comes from kMisto.
UsekPC TFormK24::novyUsek() const
{
    UsekPC u;
    u.datum = u.datumKon = kDatum.isValid() ? kDatum : programtime::today();
    const QString misto = TK001.Misto.trimmed();
    // The first leg starts where the head says, if Zpusob is below 3 and the head names a place;
    // otherwise it starts at the home place.
    if (cesta.useky.empty()) u.odkud = (TK001.Zpusob < 3 && !cesta.odkud.trimmed().isEmpty()) ? cesta.odkud.trimmed() : misto;
    else u.odkud = kMisto;
    u.kam = kKam;
    u.druh = kDruh;
    u.ucel = kUcel;
    u.sazba = cesta.sazba;
    u.km = kKm;
    // The preset time is used only for a leg that starts at the home place; any other start gets
    // 0, which PravidloSloupce treats as no known time.
    u.cas = u.odkud == misto ? kCas : 0;
    return u;
}

void TFormK24::pridejUsek()
{
    // A last leg that JeUsek does not accept hands nothing on; the new leg then uses the presets
    // as they stand.
    if (!cesta.useky.empty() && TSluzbaPracCest::JeUsek(cesta.useky.back())) {
        // A reference into the vector, so its values must be copied out before push_back, which
        // may move the legs in memory.
        const UsekPC& p = cesta.useky.back();
        kDatum = p.datum;
        kMisto = TK001.Zpusob == 3 ? p.odkud : p.kam;
        // The previous start is offered as the next destination, so after a leg Praha to Brno with
        // Zpusob below 3 the new one reads Brno to Praha.
        kKam = p.odkud;
        kUcel = p.ucel;
        kCas = p.cas;
        kKm = p.km;
    }
    cesta.useky.push_back(novyUsek());
    zobrazUseky();
    const bool zDomova = cesta.useky.back().odkud == TK001.Misto.trimmed();
    GridUseky->setCurrentCell(GridUseky->rowCount() - 1, sloupec(zDomova ? "ODJEZD" : "DATUM"));
    GridUseky->setFocus();
}

// Steps right, then to the next row at column 1, passing over column 0. From the last cell of the
// last row, or with no current row, it appends a leg.
void TFormK24::dalsiSloupec()
{
    const int r = GridUseky->currentRow(), c = GridUseky->currentColumn();
    if (r < 0) {
        pridejUsek();
        return;
    }
    if (c + 1 < GridUseky->columnCount()) GridUseky->setCurrentCell(r, c + 1);
    else if (r + 1 < GridUseky->rowCount()) GridUseky->setCurrentCell(r + 1, 1);
    else pridejUsek();
}

// Recalculates one leg, then the totals. A row out of range skips the first part, and a leg that
// cannot be calculated is reported while the totals and both displays are still renewed.
void TFormK24::prepocti(int r)
{
    if (r >= 0 && r < int(cesta.useky.size())) {
        QString chyba;
        if (!TSluzbaPracCest::PrepoctiUsek(cesta.useky[size_t(r)], sazby, TK001.Zpusob, Nastaveni().zaokrCest,
                                           TSluzbaPracCest::SadaZ(cesta.ridic), &chyba))
            ui::ShowMessage(chyba);
    }
    TSluzbaPracCest::Secti(cesta);
    zobrazUseky();
    zobrazHlavu();
}

// Applies one edited cell to its leg, derives the columns that depend on it and recalculates. The
// order of the rules matters, since later ones read the times and dates set by earlier ones.
void TFormK24::PravidloSloupce(int r, int c)
{
    if (r < 0 || r >= int(cesta.useky.size())) return;
    UsekPC& u = cesta.useky[size_t(r)];
    const QString& n = Sloupce()[c];
    const QString text = GridUseky->item(r, c) ? GridUseky->item(r, c)->text() : QString();
    if (const QString z = prevezmiBunkuK24(u, n, text); !z.isEmpty()) {
        ui::ShowMessage(z);
        return;
    }
    // An end date may not stay behind the start: with an end on 6 March, moving the start to 7
    // March moves the end to 7 March too.
    if (n == u"DATUM" && u.datumKon.isValid() && u.datum > u.datumKon) u.datumKon = u.datum;
    // A known travel time sets the arrival: departure 8:00 with 90 minutes gives 9:30.
    if (n == u"ODJEZD" && u.cas != 0 && u.odjezd.isValid()) u.prijezd = u.odjezd.addSecs(qint64(u.cas) * 60);
    if (n == u"KAM" && !u.kam.isEmpty())
        if (const auto t = sluzba.Trasa(u.odkud, u.kam)) {
            u.cas = t->cas;
            // With Zpusob 3 the distance counts twice, so a route of 60 km enters 120.
            u.km = Currency::fromInt(TK001.Zpusob == 3 ? 2 * t->km : t->km);
            if (TK001.Zpusob < 3 && u.odjezd.isValid()) u.prijezd = u.odjezd.addSecs(qint64(u.cas) * 60);
            if (u.odkud.isEmpty()) u.odkud = t->odkud;
        }
    // The times decide the travel time only within one day: 8:00 to 10:00 makes it 120. A result
    // of 0, as when an arrival is missing, leaves the stored time alone.
    if ((n == u"ODJEZD" || n == u"PRIJEZD") && minutyK24(u.odjezd, u.prijezd) > 0 && u.datum == u.datumKon)
        u.cas = minutyK24(u.odjezd, u.prijezd);
    // Only a warning here: the value stays in the leg and the calculation goes on. KontrolaPredZap
    // is where a failed check stops the write.
    if (n == u"PRIJEZD" || n == u"DATUMKON")
        if (const QString z = TSluzbaPracCest::KontrolaUseku(u); !z.isEmpty()) ui::ShowMessage(z);
    if (n == u"KM" && (u.km < Currency() || u.km > Currency::fromInt(TSluzbaPracCest::kMaxKm)))
        ui::ShowMessage(TSluzbaPracCest::KontrolaUseku(u));
    prepocti(r);
}

// Appends the way back for the current leg, with the places swapped and the remaining columns
// copied from it.
void TFormK24::ZpatecniCesta()
{
    if (!upravy()) return;
    prevezmiUseky();
    const int r = GridUseky->currentRow();
    if (r < 0 || r >= int(cesta.useky.size())) {
        ui::ShowMessage(txtK24u("Dosud není vyplněn žádný úsek pracovní cesty !"));
        return;
    }
    const UsekPC kopie = cesta.useky[size_t(r)];
    UsekPC u = kopie;
    u.odkud = kopie.kam;
    u.kam = kopie.odkud;
    u.zpet = true;
    // The outward start is kept in datum1 and odjezd1, because the leg's own date and departure
    // are replaced just below.
    u.datum1 = kopie.datum;
    u.odjezd1 = kopie.odjezd;
    u.odjezd = u.prijezd = QTime();
    // The return begins on the day the outward leg ended: out from 3 to 5 March gives a return
    // dated 5 March at both ends. Without an end date the start date serves.
    u.datum = u.datumKon = kopie.datumKon.isValid() ? kopie.datumKon : kopie.datum;
    cesta.useky.push_back(u);
    TSluzbaPracCest::Secti(cesta);
    zobrazUseky();
    zobrazHlavu();
    GridUseky->setCurrentCell(GridUseky->rowCount() - 1, sloupec("ODJEZD"));
    GridUseky->setFocus();
}

// Takes all cell texts into the legs, stopping at the first bad cell, which becomes current. Cells
// before it have already been taken over by then.
bool TFormK24::prevezmiUseky()
{
    for (int r = 0; r < GridUseky->rowCount() && r < int(cesta.useky.size()); ++r)
        for (int c = 0; c < GridUseky->columnCount(); ++c)
            if (auto* i = GridUseky->item(r, c)) {
                const QString z = prevezmiBunkuK24(cesta.useky[size_t(r)], Sloupce()[c], i->text());
                if (!z.isEmpty()) {
                    GridUseky->setCurrentCell(r, c);
                    ui::ShowMessage(z);
                    return false;
                }
            }
    return true;
}

void TFormK24::KontrolaPredZap()
{
    // An editor still open holds text that the grid item does not have yet, so it is closed before
    // the cells are read.
    if (QWidget* f = focusWidget()) ui::UkonciEditorBunky(f);
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    if (!prevezmiUseky()) {
        chybaZap = true;
        return;
    }
    for (int r = 0; r < int(cesta.useky.size()); ++r) {
        const UsekPC& u = cesta.useky[size_t(r)];
        // Legs that JeUsek does not accept are passed over, so an unfilled row does not block the
        // write.
        if (!TSluzbaPracCest::JeUsek(u)) continue;
        if (const QString z = TSluzbaPracCest::KontrolaUseku(u); !z.isEmpty()) {
            ui::ShowMessage(z);
            GridUseky->setCurrentCell(r, sloupec("KM"));
            chybaZap = true;
            return;
        }
    }
    if (cesta.vozidlo <= 0) {
        ui::ShowMessage(txtK24u("Vyplňte vozidlo !"));
        chybaZap = true;
    }
}

// Prepares the write but does not run it. The work holds a reference to dokoncit, so it must run
// while the caller's variable still exists.
void TFormK24::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    // The work and the key function share this copy; the key is asked for after the work because a
    // new trip may get its number only there.
    auto c = std::make_shared<CestaPC>(cesta);
    const NastaveniCestPC n = Nastaveni();
    u.rutina = QStringLiteral("TFormK24.ZapisData");
    u.zprava = txtK24u("Pracovní cestu se nepodařilo zapsat !");
    u.zmena = bF2 ? txtK24u("zápis") : QStringLiteral("oprava");
    u.popis = txtK24u("Pracovní cesta");
    u.klicePoPraci = [c] { return QString::number(c->doklad); };
    u.prace = [this, c, n, &dokoncit](TTransakceKnihy& t) {
        // Zapis works on a further copy, so if it throws, the shared trip stays as it was before
        // the attempt.
        CestaPC kopie = *c;
        sluzba.Zapis(t, kopie, n);
        *c = kopie;
        klic1 = QString::number(c->doklad);
        dokoncit = true;
    };
}

void TFormK24::TestZrusit(bool& zrusit)
{
    // Stays false on every path: the trip is cancelled here through Storno, and the caller is not
    // told to go on with its own removal.
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const qint64 c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    // A cancelled trip is recognised by the start of its purpose text, so a purpose must keep this
    // mark to be refused a second time.
    if (pFIBDataSet1->FieldValue(QStringLiteral("UCEL")).toString().trimmed().startsWith(QStringLiteral("*STORNO*"))) {
        ui::ShowMessage(txtK24u("Pracovní cesta už je stornována !"));
        return;
    }
    if (!ui::QuestionDefaultNo(txtK24u("Opravdu si přejete stornovat pracovní cestu č.") + QString::number(c) + QStringLiteral(" ?")))
        return;
    const NastaveniCestPC n = Nastaveni();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormK24.TestZrusit");
    u.zprava = txtK24u("Pracovní cestu se nepodařilo stornovat !");
    u.zmena = txtK24u("STORNO pracovní cesty");
    u.popis = txtK24u("Pracovní cesta");
    u.klice = QString::number(c);
    u.prace = [this, c, n](TTransakceKnihy& t) { sluzba.Storno(t, c, n); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick();
    ui::ShowMessage(txtK24u("Pracovní cesta ") + QString::number(c) + txtK24u(" byla vystornována !"));
}

void TFormK24::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (!rname.trimmed().toUpper().startsWith(QLatin1String("TKCEST0"))) return;
    // Set before anything can fail: a report of this family is finished here even when nothing
    // gets printed. Other names return above with the flag untouched.
    konecTisk = true;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const qint64 c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    // Held by the form and reused, because the print job receives only a bare pointer to the
    // table.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        sluzba.NactiTisk(c, *tisk_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtK24u("Pracovní cestu se nepodařilo načíst !"));
        return;
    }
    if (tisk_->RecordCount() == 0) {
        ui::ShowMessage(txtK24u("Pracovní cesta nemá žádný úsek !"));
        return;
    }
    // A copy, so the name, parameters and rows set for this print do not remain in the form's own
    // job.
    TiskovaUloha u = ulohaTisku;
    u.nazev = rname.trimmed();
    u.parametry = QStringList{u.nazev, TH002.Nazev.str()};
    u.zdrojDat = nullptr;
    u.radky = tisk_.get();
    SpustSestavu(u, zpus);
}
