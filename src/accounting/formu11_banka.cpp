// The bank tab of the journal: the firm's bank account chosen for a new
// statement, the header from the account, the imported statement taken into
// the working lines (zauctovanivypisu.h), the header's rate for its date,
// the account's balance before the statement and the line rules of the tab.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/uhradydeniku.h"
#include "accounting/vypispravidla.h"
#include "documents/denik/zapisdeniku.h"
#include "accounting/zauctovanivypisu.h"
#include "books/vyber.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

using namespace denik;

// Lays the bank controls out in two rows, radek and radek + 1, over columns 0 to 7, so the caller
// keeps both rows free. The buttons that load a rate, re-split an advice or write a rate
// difference start disabled, and zacniBanku enables them. The handlers are connected to clicked,
// which setChecked does not emit, so code may set the boxes without running them.
void TFormU11::postavBanku(QWidget* zalozka, QGridLayout* hl, int radek)
{
    LabelUctuBanky = new QLabel(zalozka);
    LabelUctuBanky->setObjectName(QStringLiteral("LabelUctuBanky"));
    hl->addWidget(LabelUctuBanky, radek, 0, 1, 4);
    btnNactiKurz = new QPushButton(QStringLiteral("Načti"), zalozka);
    btnNactiKurz->setObjectName(QStringLiteral("btnNactiKurz"));
    btnNactiKurz->setEnabled(false);
    connect(btnNactiKurz, &QPushButton::clicked, this, [this] { btnNactiKurzClick(); });
    hl->addWidget(btnNactiKurz, radek, 4);
    // Marking lines and giving the marked lines one account come later; shown, not usable yet.
    btnOznacovaniRadku = new QPushButton(QStringLiteral("Zapnout označování řádků (Insert)"), zalozka);
    btnOznacovaniRadku->setObjectName(QStringLiteral("btnOznacovaniRadku"));
    btnOznacovaniRadku->setEnabled(false);
    hl->addWidget(btnOznacovaniRadku, radek, 5);
    btnNastavUcetOznacenym = new QPushButton(QStringLiteral("Nastav účet označeným položkám"), zalozka);
    btnNastavUcetOznacenym->setObjectName(QStringLiteral("btnNastavUcetOznacenym"));
    btnNastavUcetOznacenym->setEnabled(false);
    hl->addWidget(btnNastavUcetOznacenym, radek, 6);
    CheckBoxCM = new QCheckBox(QStringLiteral("Cizí měna"), zalozka);
    CheckBoxCM->setObjectName(QStringLiteral("CheckBoxCM"));
    connect(CheckBoxCM, &QCheckBox::clicked, this, [this] { CheckBoxCMClick(); });
    hl->addWidget(CheckBoxCM, radek + 1, 0, 1, 2);
    CheckBoxCM2 = new QCheckBox(QStringLiteral("Měna úhrady"), zalozka);
    CheckBoxCM2->setObjectName(QStringLiteral("CheckBoxCM2"));
    connect(CheckBoxCM2, &QCheckBox::clicked, this, [this] { CheckBoxCM2Click(); });
    hl->addWidget(CheckBoxCM2, radek + 1, 2, 1, 2);
    CheckBoxNazPU = new QCheckBox(QStringLiteral("Název protiúčtu"), zalozka);
    CheckBoxNazPU->setObjectName(QStringLiteral("CheckBoxNazPU"));
    CheckBoxNazPU->setChecked(TU001.BaNazevPUctu > 0);
    connect(CheckBoxNazPU, &QCheckBox::clicked, this, [this] { CheckBoxNazPUClick(); });
    hl->addWidget(CheckBoxNazPU, radek + 1, 4, 1, 2);
    btnRozuctAvizo = new QPushButton(QStringLiteral("Rozúčt.avízo"), zalozka);
    btnRozuctAvizo->setObjectName(QStringLiteral("btnRozuctAvizo"));
    btnRozuctAvizo->setEnabled(false);
    connect(btnRozuctAvizo, &QPushButton::clicked, this, [this] { btnRozuctAvizoClick(); });
    hl->addWidget(btnRozuctAvizo, radek + 1, 6);
    btnZapisKR = new QPushButton(QStringLiteral("Kurzový rozdíl"), zalozka);
    btnZapisKR->setObjectName(QStringLiteral("btnZapisKR"));
    btnZapisKR->setEnabled(false);
    connect(btnZapisKR, &QPushButton::clicked, this, [this] { btnZapisKRClick(); });
    hl->addWidget(btnZapisKR, radek + 1, 7);
}

// Starts the entry of a new statement (bF2) or the correction of a stored one. Both set up the
// panel, the boxes and the columns. A new one then zeroes the balances and waits for the account
// code, while a correction loads the account's state and locks the code.
void TFormU11::zacniBanku()
{
    datumB = programtime::today();
    if (btnNactiKurz) btnNactiKurz->setEnabled(true);
    // The panel is built before the box below is touched, because CheckBox41 comes into being only
    // in there.
    postavPanelBanky();
    if (CheckBox41) {
        // Checked but disabled means that no filter applies: nezaplaceneBanky drops the paid
        // invoices only when the box is both checked and enabled.
        CheckBox41->setChecked(true);
        CheckBox41->setEnabled(false);
    }
    if (CheckBoxNazPU) CheckBoxNazPU->setChecked(TU001.BaNazevPUctu > 0);
    if (btnRozuctAvizo) btnRozuctAvizo->setEnabled(true);
    if (btnZapisKR) btnZapisKR->setEnabled(true);
    if (CheckBoxCM) {
        // A correction of a foreign-currency statement shows its currency columns.
        CheckBoxCM->setChecked(!bF2 && UpravMenu(zapisText(U051, "MENA")) != QLatin1String("CZK"));
        CheckBoxCM2->setChecked(false);
    }
    // setChecked ran no click handler, so the columns are brought in line with the boxes here.
    NastavSloupceMeny();
    if (bF2) {
        if (LabelUctuBanky) LabelUctuBanky->clear();
        // A new statement has no account yet, so the balances and the earlier totals must not
        // carry over from the document entered before.
        zust = zustCM = Currency();
        puvCR = puvDB = puvCRCM = puvDBCM = Currency();
        if (QLineEdit* e = editHlavicky(3, QStringLiteral("RADEK"))) {
            e->setReadOnly(false);
            e->setFocus();
        }
        return;
    }
    NactiStavUctu(false);
    if (QLineEdit* e = editHlavicky(3, QStringLiteral("RADEK"))) e->setReadOnly(true);
    // NactiStavUctu has just run PrepocetSouctu, so the celk sums hold the document as stored.
    // They are kept here as its totals from before the correction.
    puvCR = celkDAL;
    puvDB = celkMD;
    puvCRCM = celkDALCM;
    puvDBCM = celkMDCM;
    if (QTableView* g = mrizka()) g->setFocus();
}

// Reacts to the header field just left. RADEK counts only on a new statement: it resolves the
// account, fills the header from it and imports the statement. DATUM loads a rate when the
// currency is not CZK and KurzBV is 1. Other fields do nothing.
void TFormU11::bankaPoleOpusteno(const QString& pole)
{
    if (pole == QLatin1String("RADEK") && bF2) {
        // A code that is no account of the firm opens the picker of the accounts.
        uint8_t stav = 0;
        if (U051.state() == MemTable::State::Browse) U051.Edit();
        VyberZCiselniku(U051, QStringLiteral("RADEK"), QStringLiteral("KOD"), QStringLiteral("HC03"), QString(), true, stav);
        // Results 0 and 1 go on. With another one the method ends before any account data reach
        // the header.
        if (stav != 0 && stav != 1) return;
        // The code is read again from the record, since the picker may have put another one there
        // than was typed.
        const int kod = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
        std::optional<BankovniUcet> u;
        try {
            u = NactiBankovniUcet(kod);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // Reached without an account both when none was found and when the load failed and was
        // logged. The rest of the header then stays as it was.
        if (!u) return;
        if (LabelUctuBanky) LabelUctuBanky->setText(u->nazev + QStringLiteral("   ") + u->cisloUctu + QStringLiteral(" / ") + u->smer);
        U051.FieldByName(QStringLiteral("MENA")).setAsString(UpravMenu(u->mena));
        U051.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
        U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(u->doklad);
        doklad = u->doklad;
        U051.FieldByName(QStringLiteral("UCETD")).setAsString(u->ucet);
        // Opening balance plus credits minus debits: 1000 with 500 in and 200 out gives 1300. The
        // next line does the same in the account's own currency.
        zust = u->pocStav + u->cr - u->db;
        zustCM = u->pocStavCM + u->crCM - u->dbCM;
        U051.FieldByName(QStringLiteral("ZUSTKC")).setAsCurrency(zust);
        U051.FieldByName(QStringLiteral("ZUSTCM")).setAsCurrency(zustCM);
        if (CheckBoxCM) CheckBoxCM->setChecked(UpravMenu(u->mena) != QLatin1String("CZK"));
        NastavSloupceMeny();
        hlavickaDoEditu(3);
        // The import runs only while the document has no lines, so leaving the account field again
        // does not post the statement a second time.
        if (U052.IsEmpty()) ZauctujVypis();
    } else if (pole == QLatin1String("DATUM")) {
        if (UpravMenu(zapisText(U051, "MENA")) != QLatin1String("CZK") && TU001.KurzBV == 1) NastavKurzHlavicky();
    }
}

// Takes the imported statement into the header and the lines. The global function of the same name
// does the reading and pairing, and this method only moves its result into U051 and U052.
void TFormU11::ZauctujVypis()
{
    // A line still being inserted is dropped, so that the imported lines do not follow a
    // half-entered one.
    if (U052.state() == MemTable::State::Insert) U052.Cancel();
    const int kod = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    const int64_t dokl = U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    VysledekVypisu v;
    try {
        // If this throws, the error is logged and v keeps its default contents. The display, the
        // sums and the focus below are still brought up to date.
        v = ::ZauctujVypis(kod, dokl, ParametryVypisu::ZTU001());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    U052.DisableControls();
    startPor = true;
    {
        // The destructor ends the bulk run even when a line throws. It clears startPor and goes to
        // the first line before the controls are enabled, and the inner block closes before
        // PrepocetSouctu, so the sums are counted with startPor already off.
        struct Konec {
            TFormU11& w;
            ~Konec()
            {
                w.startPor = false;
                w.U052.First();
                w.U052.EnableControls();
            }
        } konec{*this};
        if (v.nalezen) {
            if (U051.state() == MemTable::State::Browse) U051.Edit();
            U051.FieldByName(QStringLiteral("KC")).setAsCurrency(v.kc);
            U051.FieldByName(QStringLiteral("KURZ")).setAsCurrency(v.kurz);
            U051.FieldByName(QStringLiteral("CM")).setAsCurrency(v.cm);
            // A statement without a valid date, or on the next line with period 0, leaves the
            // header's own value in place.
            if (v.datum.isValid()) U051.FieldByName(QStringLiteral("DATUM")).setAsDate(v.datum);
            if (v.obdobi) U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(v.obdobi);
            // The control closing balance is the bank's; it is checked against
            // the bank's opening balance of the same statement plus what the
            // document posts, so a statement that balances writes without a
            // question also where the account's opening balance in the books
            // was never entered (a new firm), and "Zbývá zúčtovat" comes to
            // zero once every line is posted.
            zust = v.zustKc;
            zustCM = v.zustCM;
            U051.FieldByName(QStringLiteral("ZUSTKC")).setAsCurrency(zust);
            U051.FieldByName(QStringLiteral("ZUSTCM")).setAsCurrency(zustCM);
        }
        for (const RadekVypisuZauct& r : v.radky) pridejRadekVypisu(r, dokl);
    }
    ukazHlavicku();
    PrepocetSouctu();
    if (!U052.IsEmpty()) {
        if (QTableView* g = mrizka()) {
            auto* m = static_cast<MemTableModel*>(g->model());
            // The cursor goes to the account of the first line, the field to be checked or filled
            // next. columnOf gives a negative number when the grid lacks the column, and then only
            // the focus moves.
            const int sl = m->columnOf(QStringLiteral("UCETM"));
            g->setFocus();
            if (sl >= 0) g->setCurrentIndex(m->index(0, sl));
        }
    }
}

// Appends one prepared line and posts it. Both the import and btnRozuctAvizoClick use it, so the
// fields and the choice of sides stay the same in the two runs.
void TFormU11::pridejRadekVypisu(const RadekVypisuZauct& r, int64_t doklad)
{
    U052.Append();
    auto pole = [this](const char* p, const QVariant& hodnota) { U052.FieldByName(QLatin1String(p)).setValue(hodnota); };
    auto kc = [](Currency c) { return QVariant::fromValue(c); };
    pole("ZDROJ", QStringLiteral("BV"));
    pole("DOKLAD", QVariant::fromValue<qlonglong>(doklad));
    pole("RADEK", r.radek);
    pole("DATUM", r.datum);
    pole("OBDOBI", r.obdobi);
    pole("DP", r.dp);
    pole("PU", r.pu);
    pole("VARSYM", r.varsym);
    // An invoice number of 0 means none and is stored as null, not as a zero. ZAKAZKAM below
    // follows the same rule.
    pole("FAKTURAM", r.fakturaM ? QVariant::fromValue<qlonglong>(r.fakturaM) : QVariant());
    pole("POZNAMKA", r.poznamka.left(80));
    pole("UCETM", r.ucetM);
    pole("STREDM", r.stredM);
    pole("ANALM", r.analM);
    pole("VYKONM", r.vykonM);
    pole("ZAKAZKAM", r.zakazkaM ? QVariant::fromValue<qlonglong>(r.zakazkaM) : QVariant());
    pole("KC", kc(r.kc));
    pole("MENA", r.mena);
    pole("KURZ", kc(r.kurz));
    pole("CM", kc(r.cm));
    pole("CMPLATBY", kc(r.cmPlatby));
    pole("MENAPLATBY", r.menaPlatby);
    pole("RADEK_H044", r.radekH044);
    pole("NAZEVPUCTU", r.nazevPUctu.left(50));
    pole("NAZEV1", r.nazev1.left(50));
    pole("KCNEZAPL", kc(r.kcNezapl));
    pole("KCROZDIL", kc(r.kcRozdil));
    pole("CMNEZAPL", kc(r.cmNezapl));
    pole("PODLESMLOUVY", r.podleSmlouvy);
    pole("ID_H047", QVariant::fromValue<qlonglong>(r.idH047));
    pole("ZAPISKR", r.zapisKR);
    // Each appended line gets a new GUID, also when it takes the place of an earlier one in a
    // re-split.
    pole("GUID", NovyGuidRadku());
    // The sides by the posting kind's payment class: 6 to 9 are money received.
    const QChar tr = r.pu.isEmpty() ? u'0' : r.pu.at(0);
    const bool prijem = tr >= u'6' && tr <= u'9';
    pole("KCMD", kc(prijem ? Currency() : r.kc));
    pole("KCDAL", kc(prijem ? r.kc : Currency()));
    pole("CMMD", kc(prijem ? Currency() : r.cm));
    pole("CMDAL", kc(prijem ? r.cm : Currency()));
    // A line the working document refuses is left out; the run goes on.
    if (!U052.Post()) U052.Cancel();
}

// Loads the rate for the header's date and currency. The text of the rate field turns black first
// and red only when a rate was taken over, so the colour shows how the last attempt ended.
void TFormU11::NastavKurzHlavicky()
{
    QLineEdit* e = editHlavicky(3, QStringLiteral("KURZ"));
    if (e) e->setStyleSheet(QStringLiteral("color: black;"));
    QDate datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    Currency kurz;
    try {
        if (FormU01) FormU01->NactiKurz(datum, zapisText(U051, "MENA"), kurz);
    } catch (const std::exception& ex) {
        ZapisLog(QString::fromUtf8(ex.what()));
        kurz = Currency();
    }
    // Zero stands for no rate: nothing found, no FormU01, or a failed load. The rate already in
    // the header is then kept.
    if (kurz > Currency()) {
        if (U051.state() == MemTable::State::Browse) U051.Edit();
        U051.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
        hlavickaDoEditu(3);
        if (e) e->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void TFormU11::btnNactiKurzClick()
{
    // Unlike the call made on leaving DATUM, the button tests neither KurzBV nor the currency. It
    // needs only a document being entered and an open header.
    if (!porizuje() || !U051.isActive()) return;
    NastavKurzHlavicky();
}

// Reads the account's balance for this document, recounts the sums and, while the document is
// being entered or corrected, writes the closing balances to the header. A failed read is logged
// and leaves the balances and the header alone.
void TFormU11::NactiStavUctu(bool celaKniha)
{
    const int kod = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    StavUctu s;
    try {
        s = ::NactiStavUctu(kod, zapisText(U051, "UCETD"), U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), celaKniha);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    zust = s.kc;
    zustCM = s.cm;
    postavPanelBanky();
    PrepocetSouctu();
    // The header's balance fields while the document is entered or corrected; a browsed one stays as written.
    if (!porizuje() || !U051.isActive() || U051.IsEmpty()) return;
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    // The closing balance is the loaded balance plus the receipts minus the payments of the lines:
    // 1000 + 300 - 200 = 1100. celkDAL and celkMD must be current, so PrepocetSouctu runs first.
    U051.FieldByName(QStringLiteral("KC")).setAsCurrency(zust + celkDAL - celkMD);
    U051.FieldByName(QStringLiteral("CM")).setAsCurrency(zustCM + celkDALCM - celkMDCM);
    // Reads back the KC and CM written just above, so these lines must stay behind them.
    U051.FieldByName(QStringLiteral("ZUSTKC")).setAsCurrency(zapisKc(U051, "KC"));
    U051.FieldByName(QStringLiteral("ZUSTCM")).setAsCurrency(zapisKc(U051, "CM"));
    U051.FieldByName(QStringLiteral("ZBYVAKC")).setAsCurrency(Currency());
    U051.FieldByName(QStringLiteral("ZBYVACM")).setAsCurrency(Currency());
    hlavickaDoEditu(3);
}

// Applies the rule of the grid column just left and returns true when the column has one. False
// tells the caller that the bank tab did nothing with it.
bool TFormU11::bankaSloupecOpusten(const QString& sloupec)
{
    // The bank tab's invoice list lists whatever the lines name, paid or not.
    if (CheckBox41) {
        CheckBox41->setChecked(true);
        CheckBox41->setEnabled(false);
    }
    if (sloupec == QLatin1String("VARSYM")) {
        // "+" and a contract number: the customer is looked for by the contract.
        const QString vs = zapisText(U052, "VARSYM");
        // pametVarsym_ holds the value from when the cell was entered, so merely passing through
        // the column starts no search.
        if (vs != pametVarsym_) {
            if (vs.startsWith(QLatin1Char('+'))) {
                // The plus sign is dropped and up to ten characters after it are kept, so +4500123
                // becomes 4500123. NactiFaktury(2) then reads both this field and PODLESMLOUVY,
                // which is why they are set before it.
                U052.FieldByName(QStringLiteral("VARSYM")).setAsString(vs.mid(1, 10));
                U052.FieldByName(QStringLiteral("PODLESMLOUVY")).setAsInteger(1);
            }
            NactiFaktury(2);
        }
        return true;
    }
    if (sloupec == QLatin1String("FAKTURAM")) {
        if (zapisText(U052, "FAKTURAM") != pametFakturaM_) NactiFaktury(1);
        return true;
    }
    if (sloupec == QLatin1String("DATUM")) {
        // The next line starts with the date of this one, if it is of the year.
        const MemField f = U052.FieldByName(QStringLiteral("DATUM"));
        const QDate d = f.isNull() ? QDate() : f.AsDate();
        if (!d.isValid()) return true;
        // The first and the last day of the year are accepted, and a limit that is not set is not
        // tested. A date outside leaves datumB at its former value.
        if ((TS001.Datum0101.isValid() && d < TS001.Datum0101) || (TS001.Datum3112.isValid() && d > TS001.Datum3112))
            ui::ShowMessage(QStringLiteral("Datum úhrady nemůže být mimo aktuální účetní rok !"));
        else
            datumB = d;
        return true;
    }
    if (sloupec == QLatin1String("MENA")) {
        if (!zapisText(U052, "MENA").isEmpty()) {
            uint8_t stav = 0;
            VyberZCiselniku(U052, QStringLiteral("MENA"), QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false, stav);
        }
        // The currency is read anew, because the picker may have replaced the typed code.
        if (zapisText(U052, "MENA") != QLatin1String("CZK") && TU001.KurzBV == 1) NastavKurzRadku();
        return true;
    }
    if (sloupec == QLatin1String("KURZ") || sloupec == QLatin1String("CM")) {
        const Currency kurz = zapisKc(U052, "KURZ");
        // A rate of 25 and an amount of 100 give 2500 in KC. With a rate of 1 nothing is computed
        // and a KC entered by hand stays.
        if (kurz != Currency::fromInt(1)) U052.FieldByName(QStringLiteral("KC")).setAsCurrency(Zaokrouhli(-2, kurz * zapisKc(U052, "CM")));
        return true;
    }
    if (sloupec == QLatin1String("KC")) {
        // For kinds 1, 2, 6 and 7 the difference is the paid amount minus the unpaid rest of the
        // invoice: 950 paid on 1000 gives -50. The offer to post a rate difference follows for
        // whichever kind NabidnoutKurzovyRozdil accepts.
        const QString pu = zapisText(U052, "PU");
        if (pu == QLatin1String("1") || pu == QLatin1String("2") || pu == QLatin1String("6") || pu == QLatin1String("7"))
            U052.FieldByName(QStringLiteral("KCROZDIL")).setAsCurrency(zapisKc(U052, "KC") - zapisKc(U052, "KCNEZAPL"));
        if (NabidnoutKurzovyRozdil(pu, TU001.ZpusKR1, zapisKc(U052, "KURZ"), zapisKc(U052, "CM"), int(zapisCislo(U052, "ZAPISKR")),
                                   zapisKc(U052, "CMNEZAPL")))
            ZapisKurzovyRozdil();
        return true;
    }
    return false;
}
