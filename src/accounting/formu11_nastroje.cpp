// Tools of the journal's entry: the re-posting of last period's deferred VAT
// on "Obecné 2", and the correction of one posted bank-statement line.
#include <QPushButton>
#include <QTableView>
#include "accounting/formu11.h"
#include "accounting/uhradydeniku.h"
#include "accounting/formud9.h"
#include "books/seznamknihy.h"
#include "accounting/preuctovanidph.h"
#include "accounting/zauctovani.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/journal/log.h"

using namespace denik;

// Adds one line to the open document for each deferred-VAT row of the period that
// PredchoziObdobiDPH gives for the header's OBDOBI. An earlier re-posting found for the same
// period is put to the user first. The lines go straight into U052, so they become part of the
// document being entered, and the totals are recalculated at the end on the success path and on
// the failure path alike.
void TFormU11::btnPreuct385Click()
{
    if (!porizuje() || typDok != TypObecny2 || !U051.isActive() || !U052.isActive()) return;
    // An open line is stored first. If it is refused, nothing is appended and the user stays on
    // that line.
    if (U052.state() != MemTable::State::Browse && !U052.Post()) return;
    if (U051.state() != MemTable::State::Browse) U051.Post();
    const int32_t p = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    int pridano = 0;
    bool hotovo = false;
    U052.DisableControls();
    // While startPor is set, the column rules in DBGridColExit and the line buffer do nothing, so
    // appending lines here opens no pickers or warnings.
    startPor = true;
    try {
        const DrivejsiPreuctovani d = NajdiDrivejsiPreuctovani(p, LetosniUctyOdlozeneDPH());
        if (d.pocet > 0
            && !ui::Question(QStringLiteral("V období ") + QString::number(p) + QStringLiteral(" již bylo provedeno přeúčtování 385 -> 343\r")
                             + QStringLiteral("Doklad: U2-") + QString::number(d.doklad) + QStringLiteral(" (") + QString::number(d.pocet)
                             + QStringLiteral(" položek) !\r") + QStringLiteral("Pokračovat ve tvorbě dokladu ?"))) {
            // The user declined: hotovo suppresses the closing message, which would otherwise
            // report that no items were found.
            hotovo = true;
        } else {
            const OdlozenaDPH o = PredchoziObdobiDPH(p);
            MemTable radky(QStringLiteral("H052"));
            NactiOdlozenouDPH(radky, o);
            const UctyOdlozeneDPH letosni = LetosniUctyOdlozeneDPH();
            static const QStringList vlastni = {QStringLiteral("ID"), QStringLiteral("GUID"), QStringLiteral("ZDROJ"), QStringLiteral("DOKLAD"),
                                                QStringLiteral("RADEK"), QStringLiteral("OBDOBI"), QStringLiteral("DATUM")};
            for (radky.First(); !radky.Eof(); radky.Next()) {
                U052.Append();
                // Every value of the invoice's row the line has, but the
                // document's own keys: the line belongs to this document.
                for (int i = 0; i < U052.fieldCount(); ++i) {
                    const QString n = U052.fieldDef(i).name;
                    // Null values are skipped too, so whatever the appended line already holds in
                    // that column stays.
                    if (vlastni.contains(n) || !radky.hasField(n) || radky.FieldByName(n).isNull()) continue;
                    U052.FieldByName(n).setValue(radky.FieldByName(n).AsVariant());
                }
                // Taken from the source row, because the copy above has also put its UCETM into
                // the new line. That account moves to the D side here, and M gets the account
                // UcetDPHOdlozene returns for it.
                const QString odlozeni = radky.FieldByName(QStringLiteral("UCETM")).AsString().trimmed();
                const QVariant faktura = radky.FieldByName(QStringLiteral("FAKTURAD")).AsVariant();
                U052.FieldByName(QStringLiteral("UCETD")).setAsString(odlozeni);
                U052.FieldByName(QStringLiteral("UCETM")).setAsString(UcetDPHOdlozene(odlozeni, letosni));
                U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString(QStringLiteral("Přeúčt.odpočtu DPH ") + QString::number(o.obdobi));
                U052.FieldByName(QStringLiteral("FAKTURAM")).setValue(faktura);
                U052.FieldByName(QStringLiteral("FAKTURAD")).setValue(faktura);
                // A refused line is dropped and not counted, so the closing message gives the
                // number of lines really stored.
                if (U052.Post()) ++pridano;
                else U052.Cancel();
            }
        }
    } catch (const std::exception& e) {
        // Lines stored before the exception stay in the document. The flag and the controls have
        // to be restored on this path as well, or the grids would stay frozen and the column rules
        // switched off.
        ZapisLog(QString::fromUtf8(e.what()));
        startPor = false;
        U052.First();
        U052.EnableControls();
        PrepocetSouctu();
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    startPor = false;
    U052.First();
    U052.EnableControls();
    PrepocetSouctu();
    if (!hotovo)
        ui::ShowMessage(pridano > 0 ? QStringLiteral("Nalezeny a přeúčtovány položky s účtem 385 (") + QString::number(pridano) + QStringLiteral(") !")
                                    : QStringLiteral("V zadaném období nebyly nalezeny žádné položky s účtem 385 !"));
    if (DBGridU052[1]) DBGridU052[1]->setFocus();
}

// ---------------------------------------------------------------- the correction of one posted line

namespace {

// Reads one line into the form the correction works with. It serves both the stored line and the
// dialog's copy, so old and new values pass through the same conversions.
TOpravaRadku::Radek radekOpravy(const MemTable& t)
{
    TOpravaRadku::Radek r;
    r.dp = zapisText(t, "DP");
    r.ucetM = zapisText(t, "UCETM");
    r.poznamka = zapisText(t, "POZNAMKA");
    r.stredM = zapisText(t, "STREDM");
    r.analM = zapisText(t, "ANALM");
    r.vykonM = zapisText(t, "VYKONM");
    r.mena = zapisText(t, "MENA");
    r.menaPlatby = zapisText(t, "MENAPLATBY");
    r.varsym = zapisText(t, "VARSYM");
    r.guid = zapisText(t, "GUID");
    r.fakturaM = zapisCislo(t, "FAKTURAM");
    r.zakazkaM = zapisCislo(t, "ZAKAZKAM");
    r.kc = zapisKc(t, "KC");
    r.cm = zapisKc(t, "CM");
    // A missing rate or coefficient counts as 1, not 0, so a line without a rate is taken one to
    // one.
    r.kurz = t.FieldByName(QStringLiteral("KURZ")).isNull() ? Currency::fromInt(1) : zapisKc(t, "KURZ");
    r.koefKurzu = t.FieldByName(QStringLiteral("KOEFKURZU")).isNull() ? Currency::fromInt(1) : zapisKc(t, "KOEFKURZU");
    r.cmPlatby = zapisKc(t, "CMPLATBY");
    r.datum = t.FieldByName(QStringLiteral("DATUM")).AsDate();
    // A line without its own payment date takes the line's date.
    r.datPlatby = t.FieldByName(QStringLiteral("DATPLATBY")).isNull() ? r.datum : t.FieldByName(QStringLiteral("DATPLATBY")).AsDate();
    return r;
}

}   // namespace

// Lets the user edit one posted line in a dialog, has the service check the old line against the
// new one, and writes the change as one book operation. The lists are reloaded only after a
// successful write.
void TFormU11::OpravaRadkuDokladu()
{
    if (!U052.isActive() || U052.IsEmpty()) return;
    // From the list by lines: the line of the list's row.
    if (PageControl1->currentIndex() == 0 && !rezimDoklady() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        U052.Locate(QStringLiteral("RADEK"), pFIBDataSet1->FieldText(QStringLiteral("RADEK")).toInt());
    TFormUD9 dlg(U052, this);
    if (SpustDialog(dlg) != QDialog::Accepted) return;

    TOpravaRadku o;
    o.zdroj = zapisText(U052, "ZDROJ");
    o.doklad = zapisCislo(U052, "DOKLAD");
    o.radek = int(zapisCislo(U052, "RADEK"));
    o.datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    o.obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    o.ucetBanky = zapisText(U051, "UCETD");
    o.menaVypisu = zapisText(U051, "MENA");
    if (o.menaVypisu.isEmpty()) o.menaVypisu = QStringLiteral("CZK");
    o.kodUctu = zapisCislo(U051, "RADEK");
    // The old state comes from U052 and the new one from the dialog's own table R052; the service
    // receives both in one structure.
    o.stary = radekOpravy(U052);
    // The line as the user left it, the database row's identity kept.
    o.novy = radekOpravy(dlg.R052);
    o.novy.guid = o.stary.guid;
    if (const QString chyba = TSluzbaDeniku::ChybaOpravyRadku(o); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    TUkonKnihy u;
    u.dalsiRok = sluzba.ZrcadliDalsiRok();
    u.rutina = QStringLiteral("TFormU11.OpravaRadkuDokladu");
    u.kliceChyby = [o] { return o.zdroj + QLatin1Char('-') + QString::number(o.doklad) + QLatin1Char('/') + QString::number(o.radek); };
    u.zprava = QStringLiteral("POZOR !!! Opravený řádek dokladu se nepodařilo zapsat !");
    u.prace = [this, &o](TTransakceKnihy& t) { sluzba.OpravaRadku(t, o); };
    if (!ProvedUkon(u)) return;
    // The document as it now stands, on the corrected line.
    btnObnovitClick();
    pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {o.zdroj, QString::number(o.doklad)});
    UkazDoklad();
    // The line is sought last, by its number, after the document has been located in the list and
    // shown.
    U052.Locate(QStringLiteral("RADEK"), o.radek);
    ui::ShowMessage(QStringLiteral("Byl zapsán opravený řádek účetního dokladu !"));
}
