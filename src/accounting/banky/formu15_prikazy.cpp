// The statement book's commands: "Načíst výpis" (the account and the files
// chosen here, the import service does the rest) and "Zápis úhrad" (the
// payment writer run as one piece of work).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "accounting/banky/formu15.h"
#include "shared/dialogs/formse4.h"
#include "accounting/banky/nactiavizo.h"
#include "accounting/banky/hlavavypisu.h"
#include "accounting/banky/importvypisu.h"
#include "accounting/banky/sluzbavypisu.h"
#include "accounting/banky/zapisuhrad.h"
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

namespace {

// Literals in this file carry Czech letters, so they are decoded explicitly as UTF-8 and do not
// depend on the computer's code page.
QString txtPr(const char* t) { return QString::fromUtf8(t); }

// The import's questions and notices asked in message boxes, its entries in a
// small input box.
class TDotazyImportuOknem : public bv::TDotazyImportu {
public:
    bool Otazka(const QString& text, bool vychozi) override { return o_.Otazka(text, vychozi); }
    void Oznameni(const QString& text) override { o_.Oznameni(text); }
    // hodnota is both the text offered at the start and the result. It is written only after OK,
    // so on Cancel the caller's value is untouched and false tells it to stop.
    bool Zadani(const QString& titulek, const QString& vyzva, QString& hodnota) override
    {
        // The box lives on the stack. The widgets made with new below become its children through
        // the layout and go with it, so nothing is deleted by hand.
        QDialog d(QApplication::activeWindow());
        d.setObjectName(QStringLiteral("ZadaniImportu"));
        d.setWindowTitle(titulek);
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLabel(vyzva));
        auto* e = new QLineEdit(hodnota);
        e->setObjectName(QStringLiteral("EditZadani"));
        l->addWidget(e);
        auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        l->addWidget(b);
        if (SpustDialog(d) != QDialog::Accepted) return false;
        hodnota = e->text();
        return true;
    }

private:
    TDotazyOknem o_;
};

} // namespace

// ============================================================================ "Načíst výpis"

void TFormU15::btnImportClick()
{
    // Nothing starts while bF2 or bF9 is set. The rate and payment commands have the same guard,
    // while the advice command needs one of the two.
    if (bF2 || bF9) return;
    // The account: the picker over the firm's bank accounts.
    H43.Close();
    // H43 is rebuilt as a scratch table with a single row. The picker puts the chosen account code
    // into its KNIHA field, and it is read back from there below.
    H43.clearFields();
    H43.addField(QStringLiteral("KNIHA"), MemFieldType::SmallInt);
    H43.addField(QStringLiteral("VYPIS"), MemFieldType::LargeInt);
    H43.addField(QStringLiteral("KURZ"), MemFieldType::Currency);
    H43.Open();
    H43.Append();
    H43.FieldByName(QStringLiteral("KNIHA")).setAsInteger(0);
    H43.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency());
    // Starting at 9 means that a picker which leaves stav alone counts as no choice: 9 >= 2 ends
    // the command. Only 0 and 1 go on.
    uint8_t stav = 9;
    try {
        VyberZCiselniku(H43, QStringLiteral("KNIHA"), QStringLiteral("KOD"), QStringLiteral("HC03"), banky::DotazUctu(), true,
                        stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        SetFocus1();
        return;
    }
    if (stav >= 2) {
        SetFocus1();
        return;
    }
    const int ucet = H43.FieldByName(QStringLiteral("KNIHA")).AsInteger();
    bv::NastaveniUctu n;
    try {
        // The transaction lives only inside this try block, so it is gone before the file dialog
        // opens and does not wait while the user browses.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // False means that HC03 has no row of this code. The command then ends without a message.
        if (!bv::NactiNastaveniUctu(tr, ucet, n)) {
            SetFocus1();
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        SetFocus1();
        return;
    }
    // The files: the statement files of the account, zips of them, or any.
    const QStringList soubory =
        ui::ChooseFiles(bv::TitulekDialogu(n), n.adresI, bv::FiltrySouboru(n).join(QStringLiteral(";;")),
                        bv::VybranyFiltr(n, bv::PosledniPripona(ucet)));
    if (soubory.isEmpty()) {
        SetFocus1();
        return;
    }
    // The form moves to the chosen account only here, so giving up in the picker or in the file
    // dialog leaves the displayed one as it was.
    kniha = ucet;
    // The progress panel is created on the first import and then only hidden and shown again. Its
    // position is worked out each time because the list may have been resized: in a list 1000 wide
    // it starts at (1000 - 220) / 2 = 390.
    if (!PanelPrubeh) {
        PanelPrubeh = new QLabel(TabList1);
        PanelPrubeh->setObjectName(QStringLiteral("PanelPrubeh"));
        PanelPrubeh->setAlignment(Qt::AlignCenter);
        PanelPrubeh->setFrameShape(QFrame::Panel);
        PanelPrubeh->setAutoFillBackground(true);
        PanelPrubeh->resize(220, 40);
    }
    PanelPrubeh->move((TabList1->width() - PanelPrubeh->width()) / 2, TabList1->height() / 2 + 50);
    PanelPrubeh->setText(QString());
    PanelPrubeh->show();
    PanelPrubeh->raise();
    TDotazyImportuOknem dotazy;
    // The running program's user, pairing order and the day's rates.
    bv::ParametryImportu p = bv::ParametryProgramu();
    p.kliceSeznamu = klic1v();
    // The import runs synchronously in this method, so the panel would not repaint without
    // processing events here. User input is excluded so that a click or key cannot start another
    // command in the middle of the import.
    p.prubeh = [this](const QString& text) {
        PanelPrubeh->setText(text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    bv::VysledekImportu v;
    // Failures of single files are reported inside the import. This catch takes what escapes from
    // it, and v then keeps its initial values because the assignment did not happen.
    try {
        v = bv::ImportujSoubory(DataModule1->pFIBDBData, ucet, soubory, dotazy, p);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtPr("Nelze načíst výpis z účtu ") + n.nazevUctu);
    }
    PanelPrubeh->hide();
    // The list shows what came in, on the last statement read.
    if (v.kniha > 0 || v.vypis > 0) {
        // The import fills in v.kniha before it reads anything, so a run that ends normally gets
        // here even when no statement came in. v.vypis is assigned only after a file has been
        // committed.
        kniha = v.kniha;
        vypis = v.vypis;
    }
    OpenDS1();
    if (vypis > 0) pFIBDataSet1->Locate(QStringLiteral("KNIHA;VYPIS"), {QString::number(kniha), QString::number(vypis)});
    SetFocus1();
}

// ============================================================================ "Načíst avízo"

void TFormU15::btnNactiAvizoClick()
{
    // The advice is split against the current H044 line, so such a line must exist, opravaAviza
    // must be on and bF2 or bF9 must be set.
    if ((!bF2 && !bF9) || !opravaAviza || !H044.isActive() || H044.IsEmpty() || H044.RecNo() <= 0) return;
    // The source: the firm's carriers and the gateways (or the tyre maker).
    // The tyre maker's advice instead of the gateways' is a setting of the workstation.
    const QString klic = QStringLiteral("\\Software\\Korvantis\\Aviza");
    const bool michelin = settings::read(klic, QStringLiteral("AvizaMichelin"), false).toBool();
    // The installation may show its GLS depot under its own label (the dispatch module's setting).
    const QString depoGLS = settings::read(QStringLiteral("\\Software\\Korvantis\\Doprava"), QStringLiteral("DepoGLS"), QString()).toString();
    QStringList zdroje;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        zdroje = avizo::ZdrojeAviza(tr, michelin, depoGLS);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TFormSE4 volba(this);
    volba.btnPoslat->setText(txtPr("Načíst avízo"));
    volba.btnKonec->setText(txtPr("Konec (Esc)"));
    volba.NastavListBox1(zdroje);
    if (SpustDialog(volba) != QDialog::Accepted) return;
    // The dialog returns the text of the item. depoGLS goes into this translation as well as into
    // the building of the list, because a source may be shown under that label.
    const QString zdroj = avizo::ZdrojPolozky(volba.vybrano(), depoGLS);
    if (zdroj.isEmpty()) return;
    // Lines already split are replaced only when the user says so.
    if (H045.state() == MemTable::State::Edit || H045.state() == MemTable::State::Insert) H045.Cancel();
    // A line counts as filled when it has FAKTURA or a non-zero OBRAT. A single blank line, with
    // FAKTURA null and OBRAT 0, therefore raises no question, and the search stops at the first
    // filled one.
    bool maRadky = false;
    for (int r = 0; r < H045.RecordCount() && !maRadky; ++r)
        maRadky = !H045.valueAt(r, H045.fieldIndex(QStringLiteral("FAKTURA"))).isNull()
                  || !H045.valueAt(r, H045.fieldIndex(QStringLiteral("OBRAT"))).value<Currency>().isZero();
    if (maRadky && !ui::QuestionDefaultNo(txtPr("Avízo je již naplněno !\rChcete avízo přepsat ?"))) return;
    // The file, from the folder last used for this source.
    const QString slozka = settings::read(klic, avizo::KlicSlozkyAviza(zdroj), QDir::homePath()).toString();
    const QString soubor = ui::ChooseFile(avizo::TitulekSouboruAviza(zdroj), slozka, avizo::FiltrSouboruAviza(zdroj));
    if (soubor.isEmpty()) return;
    // The folder is remembered per source as soon as a file is picked, before it is read, so the
    // next attempt opens there even if this file is refused.
    settings::write(klic, avizo::KlicSlozkyAviza(zdroj), QFileInfo(soubor).absolutePath());
    // The reader gets a copy of the line's values and hands a new rate or currency amount back in
    // v. H044 itself is changed only further below, after the database has accepted the change.
    avizo::RadekVypisuAviza r;
    r.obrat = H044.CastkaPole(QStringLiteral("OBRAT"));
    r.obratCM = H044.CastkaPole(QStringLiteral("OBRATCM"));
    r.kurz = H044.CastkaPole(QStringLiteral("KURZ"));
    r.mena = H044.TextPole(QStringLiteral("MENA"));
    r.datum = H044.FieldByName(QStringLiteral("DATUM")).AsDate();
    avizo::VysledekAviza v;
    TDotazyImportuOknem dotazy;
    // Qt stacks override cursors, so this one needs exactly one restore on each path. The catch
    // restores it before the error box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = avizo::NactiAvizo(tr, zdroj, soubor, r, dotazy);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    // The rate and currency amount the advice needed are the line's from now on.
    if (v.novyKurz || v.noveObratCM) {
        // The work below captures plain copies of the keys and amounts, so it does not depend on
        // the form's members or on which line is current when it runs.
        const int kn = kniha;
        const int64_t vy = vypis;
        const int64_t id = H044.FieldByName(QStringLiteral("ID")).AsInt64();
        const int radek = H044.FieldByName(QStringLiteral("RADEK")).AsInteger();
        TUkonKnihy u;
        u.zmena = txtPr("Oprava kurzu řádku");
        u.klice = QString::number(kn) + QLatin1Char(',') + QString::number(vy) + QLatin1Char(',') + QString::number(radek);
        u.rutina = QStringLiteral("TFormU15.ZapisH044");
        u.zprava = txtPr("Nelze zapsat změnu H044 !");
        u.tabulkaChyby = QStringLiteral("H043");
        u.kliceChyby = [k = u.klice] { return k; };
        const std::optional<Currency> kurz = v.novyKurz, obratCM = v.noveObratCM;
        // Both changes belong to one piece of work, so the rate and the currency amount are
        // written together. Each is written only if the reader supplied it.
        u.prace = [kn, vy, id, kurz, obratCM](TTransakceKnihy& t) {
            if (kurz) banky::ZapisKurzRadku(t, kn, vy, id, *kurz);
            if (obratCM) banky::ZapisObratCMRadku(t, kn, vy, id, *obratCM);
        };
        // The line in memory follows only after the write has succeeded; after a failure it still
        // shows what the database holds.
        if (ProvedUkon(u)) {
            // nacitam_ is put back to its former value, not simply to false, so that a caller
            // which had already raised it finds it still raised.
            const bool byl = nacitam_;
            nacitam_ = true;
            H044.Edit();
            if (kurz) H044.FieldByName(QStringLiteral("KURZ")).setAsCurrency(*kurz);
            if (obratCM) H044.FieldByName(QStringLiteral("OBRATCM")).setAsCurrency(*obratCM);
            H044.Post();
            nacitam_ = byl;
            ZobrazRozuctovani();
        }
    }
    // This is tested after the rate has been stored, so a rate or amount obtained during the
    // reading stays with the line even when the file is refused.
    if (!v.chyba.isEmpty()) {
        // A refused file builds nothing; the lines stay as they were.
        ui::ShowMessage(v.chyba);
        CRDBGrid22->setFocus();
        return;
    }
    // Not accepted and no error text: the command ends without a message and H045 keeps its lines.
    if (!v.prijato) {
        CRDBGrid22->setFocus();
        return;
    }
    const bool byl = nacitam_;
    nacitam_ = true;
    avizo::DoMemTable(v.radky, H045);
    nacitam_ = byl;
    NastavFormatyPoli(H045);
    spoctiSumCM();
    if (!H045.IsEmpty()) {
        H045.First();
        CRDBGrid22->setCurrentIndex(ModelH045->index(0, 0));
    }
    // Warnings do not prevent the load. They are shown together, one per row, once the new lines
    // are in the grid.
    if (!v.upozorneni.isEmpty()) ui::ShowMessage(v.upozorneni.join(QLatin1Char('\r')));
    CRDBGrid22->setFocus();
}

// ============================================================================ the line's rate

void TFormU15::DBEdit16DblClick()
{
    if (bF2 || bF9 || !H044.isActive() || H044.IsEmpty() || H044.RecNo() <= 0) return;
    QString hodnota = H044.FieldByName(QStringLiteral("KURZ")).AsString();
    TDotazyImportuOknem d;
    if (!d.Zadani(txtPr("Rozúčtování avíza"), txtPr("Zadej kurz:"), hodnota)) return;
    // A typed "25.125" becomes "25,125" before it is read. Text that cannot be read as a number
    // comes back from KurzZTextu as 1.
    hodnota.replace(QLatin1Char('.'), QLatin1Char(','));
    const Currency kurz = bv::KurzZTextu(hodnota);
    const int kn = kniha;
    const int64_t vy = vypis;
    const int64_t id = H044.FieldByName(QStringLiteral("ID")).AsInt64();
    const int radek = H044.FieldByName(QStringLiteral("RADEK")).AsInteger();
    TUkonKnihy u;
    u.zmena = txtPr("Oprava kurzu řádku");
    u.klice = QString::number(kn) + QLatin1Char(',') + QString::number(vy) + QLatin1Char(',') + QString::number(radek);
    u.rutina = QStringLiteral("TFormU15.ZapisH044");
    u.zprava = txtPr("Nelze zapsat změnu H044 !");
    u.tabulkaChyby = QStringLiteral("H043");
    u.kliceChyby = [k = u.klice] { return k; };
    u.prace = [kn, vy, id, kurz](TTransakceKnihy& t) { banky::ZapisKurzRadku(t, kn, vy, id, kurz); };
    if (!ProvedUkon(u)) return;
    // The line number is stored before the statement's detail is loaded again. The advice command
    // instead edits the H044 row in place, because its split lines are still being worked on.
    radekH044 = radek;
    NactiDetailVypisu();
}

// ============================================================================ "Zápis úhrad"

void TFormU15::btnZapisUhradClick()
{
    if (bF2 || bF9 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    // The keys come from the current row of the list, not from the kniha and vypis members, and
    // the same pair is used for the check, the write and the return to the row.
    const int kn = pFIBDataSet1->FieldValue(QStringLiteral("KNIHA")).toInt();
    const int64_t vy = pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toLongLong();
    // The statement's own mark of written payments decides, posted or not.
    bool zapsano = false;
    // If the mark cannot be read, the command ends here: without knowing whether the payments are
    // already written, it must not offer to write them.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        zapsano = uhrady::UhradyZapsany(tr, kn, vy);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (zapsano) {
        ui::ShowMessage(uhrady::TextJizZapsano());
        return;
    }
    if (!ui::QuestionDefaultNo(uhrady::TextOtazky(), txtPr("Potvrzení"))) return;
    ZapisUhradyZVypisu(kn, vy);
}

// The runner works on the form's update transaction and also receives the next year's transaction
// when the data module exists. The last argument of the call tells the writer whether the next
// year is open.
void TFormU15::ZapisUhradyZVypisu(int kn, int64_t vy)
{
    TProvadecUkonu provadec(*pFIBTransactionU1, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    uhrady::ParametryUhrad p;
    p.cu = TH002.CU;
    p.ico = TH002.ICO.str().trimmed();
    const TVysledekUkonu v =
        uhrady::ZapisUhradyZVypisu(provadec, kn, vy, p, TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
    // An unfinished run shows its message only if it has one, and the list is not reloaded.
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
        return;
    }
    // Reopening the list loses the current row, so the statement is looked up again by its key
    // before the closing message.
    OpenDS1();
    pFIBDataSet1->Locate(QStringLiteral("KNIHA;VYPIS"), {QString::number(kn), QString::number(vy)});
    ui::ShowMessage(uhrady::TextZapsano());
}
