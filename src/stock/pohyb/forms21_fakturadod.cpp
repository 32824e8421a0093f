// A receipt filled from the supplier's own invoice file: the supplier's
// definitions of received invoices, the file chosen or fetched from the
// supplier's server, the invoices it gives in the chooser, and the chosen one
// taken over into the head and the lines.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QTableView>
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts001.h"
#include "shared/transfer/ftpprenos.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/pohyb/fakturacsv.h"
#include "stock/pohyb/fakturadodavatele.h"
#include "stock/pohyb/formsg1.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"

using namespace stock::pohyb;

namespace {

// The kinds of file offered, the definition's own first; a file read as
// nothing (TXT, XLS) is not offered.
QString fdFiltrSouboru(const QString& prip)
{
    // The double semicolon separates the entries of a Qt file filter. Any kind other than XML, an
    // empty one included, puts CSV first, and the entry for all files stays last.
    const QString csv = QStringLiteral("CSV soubor (*.csv *.CSV)"), xml = QStringLiteral("XML soubor (*.xml *.XML)");
    const QString vse = QStringLiteral("Všechny soubory (*)");
    return prip == QLatin1String("XML") ? xml + QStringLiteral(";;") + csv + QStringLiteral(";;") + vse
                                        : csv + QStringLiteral(";;") + xml + QStringLiteral(";;") + vse;
}

// A table without the column is passed over, so the same fill works for line tables with different
// fields.
void fdNastavText(MemTable& r, const char* pole, const QString& v)
{
    if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).setAsString(v);
}

void fdNastavCastku(MemTable& r, const char* pole, Currency v)
{
    if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).setAsCurrency(v);
}

Currency fdCastka(const MemTable& r, const char* pole)
{
    // A missing column reads as zero, which the callers treat the same as an empty price or rate.
    return r.hasField(QLatin1String(pole)) ? r.FieldByName(QLatin1String(pole)).AsCurrency() : Currency();
}

} // namespace

void TFormS21::PostavTlacitkoFakturyDod()
{
    SpeedButtonNactiFP = new QPushButton(QStringLiteral("Načtení faktury ze souboru"));
    SpeedButtonNactiFP->setObjectName(QStringLiteral("SpeedButtonNactiFP"));
    SpeedButtonNactiFP->setToolTip(QStringLiteral("Načtení faktury ze souboru"));
    SpeedButtonNactiFP->setFocusPolicy(Qt::NoFocus);
    // Starts hidden; whoever decides on the kind of movement has to show it.
    SpeedButtonNactiFP->setVisible(false);
    // beside "Jen položky dodavatele", the receipt's other supplier control
    QWidget* rodic = CheckBoxJenDod ? CheckBoxJenDod->parentWidget() : nullptr;
    // Placed only if the check box sits in a grid. The button goes into its row, in a column past
    // the last one: with four columns, columnCount gives 4, the index of a new fifth, so nothing
    // is covered.
    if (auto* g = rodic ? qobject_cast<QGridLayout*>(rodic->layout()) : nullptr) {
        int radek = 0, sloupec = 0, rs = 0, cs = 0;
        const int i = g->indexOf(CheckBoxJenDod);
        if (i >= 0) g->getItemPosition(i, &radek, &sloupec, &rs, &cs);
        g->addWidget(SpeedButtonNactiFP, radek, g->columnCount());
    }
    connect(SpeedButtonNactiFP, &QPushButton::clicked, this, [this] { SpeedButtonNactiFPClick(); });
}

void TFormS21::SpeedButtonNactiFPClick()
{
    if (zniceno_ || uvolneno_ || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    // The missing supplier is tested here for the sake of the message; PrijemDF1 tests it again
    // but returns silently.
    if (TextHlavy(pamet.S091, QStringLiteral("NAZEVDO")).isEmpty()) {
        dotazy.Oznameni(QStringLiteral("Není zadán dodavatel !"));
        return;
    }
    PrijemDF1();
}

void TFormS21::PrijemDF1()
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    // Only a movement of type NA can take a supplier's invoice.
    if (stav.S003.Typ.str().trimmed() != QLatin1String("NA")) return;
    const QString dodavatel = TextHlavy(pamet.S091, QStringLiteral("NAZEVDO"));
    if (dodavatel.isEmpty()) return;
    db::Database& data = DataModule1->pFIBDBData;
    std::vector<stock::ceniky::TDefiniceCeniku> definice;
    try {
        definice = DefiniceFakturDodavatele(data, dodavatel);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // The definitions are tried in turn. A cancelled dialog, a failed download or an unreadable
    // file moves on to the next one and does not end the run.
    for (const stock::ceniky::TDefiniceCeniku& d : definice) {
        const QString prip = d.Prip.trimmed().toUpper();
        QString soubor;
        bool docasny = false;
        // 0 lets the user choose the file, 1 downloads it. Any other source leaves the name empty,
        // and the definition is skipped below.
        if (d.Zdroj == 0) {
            soubor = ui::ChooseFile(QStringLiteral("Načtení souboru faktury dodavatele"), d.Slozka.trimmed(),
                                    fdFiltrSouboru(prip));
        } else if (d.Zdroj == 1) {
            // Into a file of our own work folder that no one else names.
            soubor = VratDocasnySoubor(QStringLiteral("stavydod"), prip.isEmpty() ? QStringLiteral("CSV") : prip, 1);
            if (soubor.isEmpty()) continue;
            // Marks the file as ours to delete; one the user chose is never removed.
            docasny = true;
            QString ftpS;
            QDateTime fDate;
            // Starts as a failure, so a download that does not clear it is not read as an invoice.
            bool chyba = true;
            StahniZFtp1(d.FTP_host.trimmed(), d.FTP_user.trimmed(), d.Heslo(), d.FTP_ddir.trimmed(),
                        d.NazevS.trimmed() + QLatin1Char('.') + prip, soubor, ftpS, d.ZpracSoubor, 0, fDate,
                        d.ZpracDatum, chyba);
            if (chyba) {
                // Removed here as well, because `continue` passes by the removal after reading.
                QFile::remove(soubor);
                continue;
            }
        }
        if (soubor.isEmpty()) continue;
        VysledekFaktury v;
        // An exception is turned into one more error text, so a failed read and errors reported by
        // the reader take the same way through the log and the message.
        try {
            v = NactiSouborFaktury(soubor, MapaDefinice(d), d.CSV_Head, d.CSV_Data,
                                   HledaniVDatabazi(data, d.PartyID.trimmed() == QLatin1String("1")));
        } catch (const std::exception& e) {
            v.chyby << QString::fromUtf8(e.what());
        }
        // Deleted before the results are judged, as each of the tests below can leave this round.
        if (docasny) QFile::remove(soubor);
        if (!v.chyby.isEmpty()) {
            // The log gets all the errors, the user at most the first ten, so that the message
            // stays readable.
            ZapisLog(QStringLiteral("Faktura dodavatele %1: %2").arg(QFileInfo(soubor).fileName(), v.chyby.join(QStringLiteral("; "))));
            dotazy.Oznameni(v.chyby.mid(0, 10).join(QLatin1Char('\n')));
            continue;
        }
        if (v.faktury.isEmpty()) {
            dotazy.Oznameni(QStringLiteral("Nebyla načtena žádná faktura !"));
            continue;
        }
        // An empty document date is handed on as an invalid QDate, not as some default day.
        const QDate datum = pamet.S091.FieldByName(QStringLiteral("DATUM")).isNull()
                                ? QDate()
                                : pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
        TFormSG1 okno(v.faktury, dodavatel, datum, this);
        // Accepting the dialog is not enough: a negative index means that no invoice was selected,
        // and it must not reach the lookup below.
        if (SpustDialog(okno) != QDialog::Accepted || okno.Vybrana() < 0) continue;
        PrevezmiFakturuDodavatele(v.faktury[okno.Vybrana()], d.Mena.trimmed());
    }
}

void TFormS21::PrevezmiFakturuDodavatele(const NactenaFaktura& f, const QString& menaDefinice)
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    const HlavaFaktury& fh = f.hlava;
    // Both numbers are worked out together from what the invoice gives. An empty document number
    // leaves the head's field alone, while the variable symbol is written in any case.
    const CislaDokladuFaktury c = CislaZFaktury(fh.varSym, fh.puvDoklad);
    // The supplier's own number as it wrote it ("FV-12/3"); the variable symbol takes its digits.
    if (!c.puvDoklad.trimmed().isEmpty()) ZapisHlavy(h, QStringLiteral("PUVDOKLAD"), c.puvDoklad.trimmed());
    ZapisHlavy(h, QStringLiteral("VARSYM"), c.varSym);
    ZapisHlavy(h, QStringLiteral("DODLIST"), fh.dodList);
    ZapisHlavy(h, QStringLiteral("OBJEDNAVKA"), fh.objednavka);
    // A date the invoice does not give leaves the head's own date standing.
    if (fh.datVyst.isValid()) ZapisHlavy(h, QStringLiteral("DATDPH"), fh.datVyst);
    if (fh.datSplat.isValid()) ZapisHlavy(h, QStringLiteral("DATSPLAT"), fh.datSplat);
    if (fh.datSplat2.isValid()) ZapisHlavy(h, QStringLiteral("DATSPLAT2"), fh.datSplat2);
    const std::pair<const char*, Currency> castky[] = {{"FAKTCELK", fh.faktCelk}, {"FAKTCELK2", fh.faktCelk2},
                                                      {"KCBD", fh.kcBD},         {"KCDPH", fh.kcDPH},
                                                      {"SKONPROC", fh.skonProc}, {"POLCELK", fh.kcCelk}};
    // Unlike the dates, the amounts are written even when zero, so values from an earlier invoice
    // do not remain.
    for (const auto& [pole, hodnota] : castky) ZapisHlavy(h, QLatin1String(pole), QVariant::fromValue(hodnota));
    // The invoice's currency goes before the definition's: an empty one with "eur" in the
    // definition gives EUR and a foreign invoice. With both empty the head keeps its currency, and
    // the prices are not converted.
    const QString mena = (fh.mena.trimmed().isEmpty() ? menaDefinice : fh.mena.trimmed()).toUpper();
    if (!mena.isEmpty()) ZapisHlavy(h, QStringLiteral("MENA"), mena);
    const bool cizi = !mena.isEmpty() && mena != QLatin1String("CZK");
    // The head's rate is the fallback when no rate is found for the currency.
    Currency kurz = fdCastka(h, "KURZ");
    if (cizi) {
        QDate den = h.FieldByName(QStringLiteral("DATUM")).isNull() ? QDate() : h.FieldByName(QStringLiteral("DATUM")).AsDate();
        Currency k;
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->NactiKurz(den, mena, k);
        // `k` stays zero when the service is not there or gives nothing, and a zero rate must not
        // overwrite the head's.
        if (k > Currency()) {
            ZapisHlavy(h, QStringLiteral("KURZ"), QVariant::fromValue(k));
            kurz = k;
        }
    }
    if (h.state() != MemTable::State::Browse) {
        try {
            h.Post();
        } catch (const std::exception&) {
        }
    }
    // A row still open in the lines is finished before the invoice's lines are added: posted if it
    // can be, otherwise cancelled.
    if (r.state() != MemTable::State::Browse) {
        try {
            r.Post();
        } catch (const std::exception&) {
            r.Cancel();
        }
    }
    const QString sklad = TextHlavy(h, QStringLiteral("SKLAD"));
    // Whatever happens on the way, the lines are shown and summed again.
    struct Konec {
        TFormS21* o;
        bool cizi;
        // For a foreign currency the exit of MENA is run last, when the lines are already in place
        // and summed.
        ~Konec()
        {
            o->DBGrid1->setUpdatesEnabled(true);
            o->pamet.S092.First();
            o->S092AfterPost();
            if (cizi) {
                o->value1.clear();
                o->DBEditExit(QStringLiteral("MENA"));
            }
        }
    } konec{this, cizi};
    DBGrid1->setUpdatesEnabled(false);
    for (const RadekFaktury& l : f.radky) {
        // Each line has its own try, so one that fails is cancelled and the rest of the invoice
        // still comes in.
        try {
            r.Append();
            if (r.hasField(QStringLiteral("SKLAD"))) r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad.toInt());
            fdNastavText(r, "CISLO", l.cislo);
            fdNastavText(r, "NAZEV", l.nazev);
            fdNastavText(r, "POPIS", l.popis);
            fdNastavText(r, "MJ", l.mj);
            fdNastavText(r, "SK", l.sk);
            fdNastavText(r, "DRUH", l.druh);
            fdNastavText(r, "TYPD", l.typD);
            fdNastavText(r, "POZNAMKA2", l.poznamka2);
            fdNastavText(r, "CARKOD", l.carKod);
            fdNastavText(r, "CARKOD1", l.carKod1);
            // The order the invoice names, marked for the cover's first pass (Alt+F9).
            fdNastavText(r, "VARSYMOBJ", l.varSymObj);
            if (r.hasField(QStringLiteral("EVIDX"))) r.FieldByName(QStringLiteral("EVIDX")).setAsInteger(l.evidX);
            fdNastavCastku(r, "MNOZ", l.mnoz);
            fdNastavCastku(r, "CENA", l.cena);
            fdNastavCastku(r, "CENAPHE", l.cenaPHE);
            // Only lines with mark 0 are completed by their item number. The call works on the
            // open row, so its state is tested again before more is written.
            if (l.znacka == 0) NaplnPol2(sklad, l.cislo, 2);
            if (r.state() == MemTable::State::Browse) r.Edit();
            // CENA still holds the price in the invoice's currency here. It is read back from the
            // row, split into the foreign price for CENACM and the converted one for CENA. Without
            // a positive rate the price stays as it came.
            if (cizi && kurz > Currency()) {
                const CenaVKurzu k = PrevedCenuKurzem(fdCastka(r, "CENA"), kurz, TS001.PocDmCena);
                fdNastavCastku(r, "CENACM", k.cenaCM);
                fdNastavCastku(r, "CENA", k.cena);
            }
            // A line without a price takes MCENA. This stands after the conversion, so that MCENA
            // is not put through the rate.
            if (fdCastka(r, "CENA") == Currency()) fdNastavCastku(r, "CENA", fdCastka(r, "MCENA"));
            if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception&) {
            if (r.state() != MemTable::State::Browse) r.Cancel();
        }
    }
}
