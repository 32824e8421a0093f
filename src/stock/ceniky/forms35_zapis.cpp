/*
 * Carries out the window's writes and deletes, the take-over of an imported price list and the
 * printing of a run's protocol. A write moves the typed values into the in-memory tables, keeps a
 * copy of them and hands the work to ProvedUkon. If that fails, the copy is put back and the entry
 * goes on; if it succeeds, the entry is ended, the list read again and the window returned to
 * browsing. Deletes ask the user first and then run as one piece of work in the same way.
 */
#include "stock/ceniky/forms35.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/printing/tisk.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/forms35_spolecne.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/sluzbaceniku.h"

namespace cen = stock::ceniky;

// ============================================================================ writes

void TFormS35::btnZapsatClick(QObject*)
{
    // The cell still being edited is finished first, then the fields are taken over; the write
    // reads only the tables, so both must come before it.
    UkonciUpravuBunky();
    prevezmiPole();
    if (naNastaveni()) zapisDefinici();
    else zapisCenik();
}

void TFormS35::zapisCenik()
{
    MemTable& h = S121;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("POZNAMKA")).setAsString(DBMemoPoznamka->toPlainText());
    h.Post();
    // Remembered now, because bF2 is already cleared when the count of the book's rows is raised
    // below.
    const bool nova = bF2;
    cen::TZapisCeniku z;
    z.typ = ComboBoxTyp->currentIndex();
    z.zdroj = ComboBoxZdroj->currentIndex();
    z.prubeh = [](int radek, int celkem) { UkazPrubeh(QStringLiteral("Zápis ceníku %1 / %2").arg(radek).arg(celkem)); };
    // What the write changes in the tables (a new number) goes back with a failure.
    const QByteArray hlava = h.saveData(), radky = S122.saveData();
    int64_t zapsano = 0;
    TUkonKnihy u;
    u.zmena = nova ? QStringLiteral("Nový ceník") : QStringLiteral("Oprava ceníku");
    u.popis = s35::text(h, "NAZEVDO");
    u.rutina = QStringLiteral("TFormS35.ZapisData");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při zápisu ceníku došlo k chybě !");
    u.kliceChyby = [this] { return s35::text(S121, "EVIDCIS"); };
    // Captured by reference: the number is known only once `prace` has run, and until then it is
    // 0.
    u.klicePoPraci = [&zapsano] { return QString::number(zapsano); };
    u.prace = [&](TTransakceKnihy& t) { zapsano = cen::ZapisCenik(t.rok, S121, S122, z); };
    // Blocks a second click while the write runs; the failure branch has to enable the button
    // again for the next attempt.
    btnZapsat->setEnabled(false);
    if (!ProvedUkon(u)) {
        // The typed document stays as it was, for the user to mend or give up.
        S121.loadData(hlava);
        S122.loadData(radky);
        ukazPole();
        btnZapsat->setEnabled(true);
        return;
    }
    // The copy of the imported file, when asked for.
    if (CheckBoxUlozit->isChecked()) {
        // Done only after the document has been written. A copy that fails gives a message and
        // leaves the document as written.
        QString duvod;
        cen::UlozSouborCeniku(TS001.CestaCen, souborImportu, s35::text(S121, "NAZEVS"), duvod);
        if (!duvod.isEmpty()) ui::ShowMessage(duvod);
    }
    klic1 = QString::number(zapsano);
    // The base class's cancel closes the entry, called by its qualified name so that no override
    // runs. The flags are cleared after it and before StartProhlizeni, since NastavTlacitka reads
    // them.
    TFormH90::btnZrusitClick(nullptr);
    bF2 = false;
    bF9 = false;
    if (nova) ++PocetVet1;
    OpenDS1();
    try {
        // The book must stand on the written row before ukazCenik, which loads the document by the
        // current row's EVIDCIS.
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(zapsano)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    PageControl1->setCurrentIndex(StrankaCenik);
    ukazCenik();
    StartProhlizeni();
}

void TFormS35::zapisDefinici()
{
    MemTable& d = S125;
    if (d.state() == MemTable::State::Browse) d.Edit();
    d.FieldByName(QStringLiteral("REQHEAD")).setAsString(DBMemoReqHead->toPlainText());
    d.FieldByName(QStringLiteral("REQLINE")).setAsString(DBMemoReqLine->toPlainText());
    d.Post();
    cen::TZapisDefinice z;
    z.typ = ComboBoxTypDef->currentIndex();
    z.zdroj = ComboBoxZdrojDef->currentIndex();
    z.protZapis = ComboBoxProtZapis->currentIndex();
    z.protZpus = ComboBoxProtZpus->currentIndex();
    // A password the user did not touch is not passed on: the field was blanked when the
    // definition was shown, so its text says nothing about the stored one.
    if (hesloZmeneno_) z.heslo = EditFTPPass->text();
    const QByteArray puvodni = d.saveData(), mapa = S126.saveData(), plan = S129.saveData();
    int zapsano = 0;
    TUkonKnihy u;
    u.zmena = bF2 ? QStringLiteral("Nové nastavení ceníku") : QStringLiteral("Oprava nastavení ceníku");
    u.popis = s35::text(d, "NAZEVCENIKU");
    u.rutina = QStringLiteral("TFormS35.ZapisData");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při zápisu ceníku došlo k chybě !");
    u.kliceChyby = [this] { return s35::text(S125, "CISDEF"); };
    u.klicePoPraci = [&zapsano] { return QString::number(zapsano); };
    u.prace = [&](TTransakceKnihy& t) {
        // A key error is passed on as the book's own error type, carrying the text of the
        // original.
        try {
            zapsano = cen::ZapisDefinici(t.rok, S125, S126, S129, z);
        } catch (const secrets::KeyError& e) {
            throw TChybaKnihy(QString::fromUtf8(e.what()), QString::fromUtf8(e.what()));
        }
    };
    btnZapsat->setEnabled(false);
    if (!ProvedUkon(u)) {
        S125.loadData(puvodni);
        S126.loadData(mapa);
        S129.loadData(plan);
        ukazPole();
        btnZapsat->setEnabled(true);
        return;
    }
    TFormH90::btnZrusitClick(nullptr);
    bF2 = false;
    bF9 = false;
    PageControl1->setCurrentIndex(StrankaNastaveni);
    // The written number is given explicitly, because a new definition is not the one the list
    // stood on before.
    otevriDefinice(zapsano);
    StartProhlizeni();
}

void TFormS35::TestZrusit(bool& zrusit)
{
    // Stays false on each path, as the deletion is done here as its own piece of work and nothing
    // is left for the caller to delete.
    zrusit = false;
    if (!naNastaveni() || !S125L.isActive() || S125L.IsEmpty()) return;
    // The number is held in a local copy, so the question, the deletion and the error key all
    // refer to the same definition.
    const int cisDef = vybranaDefinice();
    if (!ui::QuestionDefaultNo(s35::text(S125L, "NAZEVCENIKU") + QStringLiteral("\rProvést výmaz nastavení ?"))) return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Výmaz nastavení ceníku");
    u.klice = QString::number(cisDef);
    u.popis = s35::text(S125L, "NAZEVCENIKU");
    u.rutina = QStringLiteral("TFormS35.TestZrusit");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při výmazu nastavení ceníku došlo k chybě !");
    u.kliceChyby = [cisDef] { return QString::number(cisDef); };
    u.prace = [cisDef](TTransakceKnihy& t) { cen::SmazDefinici(t.rok, cisDef); };
    if (!ProvedUkon(u)) return;
    otevriDefinice();
    ui::ShowMessage(QStringLiteral("Nastavení ceníku bylo vymazáno !"));
}

void TFormS35::btnVymazCenClick()
{
    vymazOdDodavatele(QStringLiteral("ceník"), QStringLiteral("Výmaz ceníku dodavatele"), QStringLiteral("TFormS35.btnVymazCen"),
                      QStringLiteral("Při výmazu ceníku došlo k chybě !"), QStringLiteral("Ceník byl vymazán !"),
                      cen::VymazCenikDodavatele);
}

void TFormS35::btnVymazNabClick()
{
    vymazOdDodavatele(QStringLiteral("nabídku"), QStringLiteral("Výmaz nabídky dodavatele"),
                      QStringLiteral("TFormS35.btnVymazNab"), QStringLiteral("Při výmazu cenové nabídky došlo k chybě !"),
                      QStringLiteral("Nabídka byla vymazána !"), cen::VymazNabidkuDodavatele);
}

// Clearing what the current supplier's runs brought (their price list or their
// offer): asked first, one piece of work, its message after it.
void TFormS35::vymazOdDodavatele(const QString& co, const QString& zmena, const QString& rutina, const QString& chyba,
                                 const QString& hotovo, void (*vymaz)(db::Transaction&, int))
{
    if (!S125L.isActive() || S125L.IsEmpty()) return;
    // Only the supplier's number reaches `vymaz`, not the definition's. Two definitions of one
    // supplier therefore clear the same data, whichever of them is selected.
    const int cisDod = s35::cislo(S125L, "CISDOD");
    const QString nazev = s35::text(S125L, "NAZEVDO");
    if (!ui::Question(QStringLiteral("Opravdu vymazat %1 dodavatele\r").arg(co) + nazev)) return;
    TUkonKnihy u;
    u.zmena = zmena;
    u.klice = QString::number(cisDod);
    u.popis = nazev;
    u.rutina = rutina;
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = chyba;
    u.kliceChyby = [cisDod] { return QString::number(cisDod); };
    u.prace = [cisDod, vymaz](TTransakceKnihy& t) { vymaz(t.rok, cisDod); };
    if (ProvedUkon(u)) ui::ShowMessage(hotovo);
}

void TFormS35::btnImpCenikClick()
{
    if (!(bF2 || bF9) || naNastaveni()) return;
    // Values typed so far go into the tables first; the ukazPole at the end shows the fields from
    // the tables and would otherwise overwrite them.
    prevezmiPole();
    TFormSE3 d(this);
    d.NastavPrevzeti();
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The question comes only when there are lines to lose. A refusal returns before anything has
    // changed, so the old lines and the remembered file both stay.
    if (S122.RecordCount() > 0) {
        if (!ui::QuestionDefaultNo(QStringLiteral("Ceník již obsahuje položky (%1) !\rPřepsat položky ceníku ?").arg(S122.RecordCount())))
            return;
        S122.EmptyTable();
    }
    cen::PrevezmiRadkyImportu(d.Cen2, S122);
    souborImportu = d.NazevSouboru();
    if (S121.state() == MemTable::State::Browse) S121.Edit();
    // The document gets the bare file name, "leden.csv" for "/ceniky/leden.csv", while
    // souborImportu keeps what the dialog returned, for the later copy.
    S121.FieldByName(QStringLiteral("NAZEVS")).setAsString(QFileInfo(souborImportu).fileName());
    ukazPole();
}

void TFormS35::btnObnovitClick(QObject* sender)
{
    TFormH90::btnObnovitClick(sender);
    // The history is read again only while its page is shown; otherwise it is read when the page
    // is next entered.
    if (PageControl1->currentIndex() == StrankaHistorie) otevriHistorii();
}

void TFormS35::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    // Only the first seven characters are compared, without regard to case, so "TSKCEN3A" is taken
    // here as well as "TSKCEN3".
    if (rname.left(7).toUpper() != QLatin1String("TSKCEN3")) return;
    // The run protocol is printed here, of the run chosen in the history.
    konecTisk = true;
    TiskProtokolu(zpus);
}

void TFormS35::TiskProtokolu(int zpus)
{
    // 0 stands for no run chosen, whether the history is closed, empty or has no number in its
    // row.
    const int cisProt = S127.isActive() && !S127.IsEmpty() ? s35::cislo(S127, "CISPROT") : 0;
    if (cisProt <= 0) {
        ui::ShowMessage(QStringLiteral("Vyberte na stránce Historie zpracování, jehož protokol se má vytisknout !"));
        return;
    }
    MemTable data(QStringLiteral("DATSESTAVY"));
    bool nulove = false;
    // Unlike the reads that fill the pages, a failure here is also shown to the user, who asked
    // for the print and would otherwise see nothing happen.
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        nulove = cen::NactiProtokolTisku(tr, cisProt, data);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("Protokol zpracování ceníku: ") + text);
        ui::ShowMessage(text);
        return;
    }
    if (data.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Zpracování nemá žádné řádky protokolu !"));
        return;
    }
    TiskovaUloha uloha;
    // The flag returned with the rows picks between the two reports; the chosen name is also the
    // first of the parameters.
    uloha.nazev = nulove ? QStringLiteral("TSKCEN3A") : QStringLiteral("TSKCEN3");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed()} + cen::ParametryProtokolu(data);
    // The job holds only a pointer to the local table, so it must not be used after this method
    // returns.
    uloha.radky = &data;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
