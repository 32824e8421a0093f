// Starting an entry of each kind: a new invoice (F2), a copy of the current
// one (Shift+F2), a copy as one line outside VAT (Ctrl+Shift+F2), a
// correction (F9) and a correction with one line outside VAT (Ctrl+F9); and
// the line buffer's events that keep the head's sums in step with the lines.
#include "accounting/fakturyp/formu12.h"
#include "documents/obchod/dphradku.h"
#include <QShortcut>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include "accounting/fakturyp/frameuf2.h"
#include "books/seznamknihy.h"
#include "documents/bufferdokladu.h"
#include "documents/pravidladph.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString hodnotaCiselniku(const QString& tab, const QString& kod, const char* pole)
{
    if (kod.trimmed().isEmpty()) return {};
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(tab, kod.trimmed(), QString(), QLatin1String(pole), stav, h);
    return stav == 0 ? h.trimmed() : QString();
}

bool platce() { return TH002.PlatceDPH.str() != QLatin1String("N"); }

} // namespace

void TFormU12::btnNovaClick(QObject* s)
{
    PripravDetail();
    KonecZapisuPS();
    TFormH90::btnNovaClick(s);
}

void TFormU12::PripravPorizeni()
{
    Panel2->setVisible(false);
    if (FrameUF2) FrameUF2->PanelB2->setVisible(true);
}

fp::Nacteni TFormU12::druhNacteni() const
{
    if (bF9) return f2ctrl ? fp::Nacteni::Oprava009 : fp::Nacteni::Prohlizeni;
    return f2ctrl ? fp::Nacteni::Kopie009 : fp::Nacteni::Kopie;
}

void TFormU12::StartPorizeni()
{
    PripravDetail();
    // Every entry, the one repeated after a write too, is an ordinary one
    // until "Zápis počátečního stavu" makes it an opening-balance entry.
    KonecZapisuPS();
    textZap = QStringLiteral("fakturu");
    opakujF2 = true;
    zapisAdr = false;
    // Every entry checks its variable symbol against the supplier's invoices
    // again; one from a stock receipt is marked by its start afterwards.
    duplVS = true;
    zapisPrijemky = false;
    navratPrijemky_ = {};
    fnamePF1.clear();
    fnamePF2.clear();
    const bool kopie = bF2 && f2shift;
    int64_t zdroj = 0;
    if ((bF9 || kopie) && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        zdroj = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
    PripravRamPorizeni(kopie);

    nacitam_ = true;
    const QDate dnes = programtime::today();
    try {
        if (bF2 && !kopie) NactiNovouFakturuPorizeni(dnes);
        else NactiZdrojFakturyPorizeni(zdroj, kopie, dnes);
        U221.Edit();
        U221.FieldByName(QStringLiteral("NAZEVKSYM"))
            .setAsString(fp::NazevKonstSymbolu(DataModule1->pFIBDBData, U221.TextPole(QStringLiteral("KSYM"))));
        U221.FieldByName(QStringLiteral("NAZEVFUHR"))
            .setAsString(hodnotaCiselniku(QStringLiteral("HC07"), U221.TextPole(QStringLiteral("FORMAUHR")), "NAZEV"));
        U221.Post();
        const QDate d = U221.FieldByName(QStringLiteral("DATDPH")).AsDate().isValid()
                            ? U221.FieldByName(QStringLiteral("DATDPH")).AsDate() : dnes;
        S003.DPH1 = float(bF9 && !kopie ? U221.CastkaPole(QStringLiteral("DPH1")).toDouble() : VratSazbuDPH2(d));
        S003.DPH2 = float(bF9 && !kopie ? U221.CastkaPole(QStringLiteral("DPH2")).toDouble() : VratSazbuDPH1(d));
        S003.DPH3 = float(bF9 && !kopie ? U221.CastkaPole(QStringLiteral("DPH3")).toDouble() : VratSazbuDPH3(d));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        DataModule1->ZapisDenik1(QStringLiteral("H021"), klic123(), QString::fromUtf8(e.what()),
                                 QStringLiteral("Nemohu načíst opravovanou fakturu !"), QStringLiteral("TFormU12.StartPorizeni"));
        ui::ShowMessage(QStringLiteral("Nemohu načíst opravovanou fakturu !"));
    }
    nacitam_ = false;
    UkazNactenouFakturu(kopie);
}

// The frame's grids and switches for an entry.
void TFormU12::PripravRamPorizeni(bool kopie)
{
    TFrameUF2* f = FrameUF2;
    if (f5DPH_) f5DPH_->setEnabled(true);
    rozdelenyRadek_ = -1;
    NastavSloupceSplatek();
    f->NastavSloupceSchvaleni(false, false);
    f->ZamkniPolozky(false);
    f->zapisUcet = false;
    f->bF2a = bF2;
    f->bF9a = bF9;
    f->ukazMnoz = TU001.FPZapisMnoz == 1;
    if (bF2 && !kopie) f->ukazPDP = false;
    f->DBEditA01->setReadOnly(bF9 && !kopie);
    f->DBEditA01B->setReadOnly(!zapisPS);
    f->PageControlA1->setCurrentIndex(0);
    f->GroupStavUhrad->setVisible(false);
    f->DBGridSplatky->setEditTriggers(QAbstractItemView::AllEditTriggers);
    f->DBGridSchval->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (QAbstractButton* r : f->RadioGroupSplat1->buttons()) r->setEnabled(true);
    f->RadioGroupSplat1->button(0)->setChecked(true);
    f->RadioGroupSplat1Click();
    f->CheckBoxB2->setEnabled(platce());
    f->CheckBoxPomer->setEnabled(platce());
    if (RozvrhniMrizku(f->DBGridA2, f->DataSourceA2, U222, QStringLiteral("H021"), QStringLiteral("H022"), QStringLiteral("B"))
            .isEmpty())
        f->DataSourceA2->setColumns(fp::SloupceRadku(QStringLiteral("B"), TU001.FPZapisMnoz == 1));
    // The grid keeps what it hid by the columns' places, which the other
    // variant gives other columns: every column shown, then hidden anew.
    for (int c = 0; c < f->DataSourceA2->columnCount(); ++c) f->DBGridA2->setColumnHidden(c, false);
    f->DBGridA2Init(f->DBGridA2, QStringLiteral("H022"));
    f->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectItems);
    f->DBGridA2->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

// A new invoice with the firm's defaults.
void TFormU12::NactiNovouFakturuPorizeni(const QDate& dnes)
{
    TFrameUF2* f = FrameUF2;
        fp::VychoziFaktury v;
        v.kniha = TU001.FPKniha;
        v.datVyst = TH002.DatumZapis;
        v.dnes = dnes;
        v.formaUhr = TU001.FPFUhr.str().trimmed();
        v.ksym = TH002.KSym.str().trimmed();
        v.platce = platce();
        U222.EmptyTable();
        fp::NovaFaktura(U221, v);
        U221.Post();
        H047.EmptyTable();
        H046.EmptyTable();
        // In approval mode 2 a new invoice starts with its default approvers.
        if (TU001.FPSchvalZp == 2) PridejSchvalovatele(9);
        const QSignalBlocker b1(f->CheckBoxB2), b2(f->CheckBoxPomer);
        f->CheckBoxB2->setChecked(false);
        f->CheckBoxPomer->setChecked(false);
}

// The invoice corrected, viewed or copied; a new one if it is gone.
void TFormU12::NactiZdrojFakturyPorizeni(int64_t zdroj, bool kopie, const QDate& dnes)
{
    TFrameUF2* f = FrameUF2;
        fp::KopieFaktury k{dnes, platce()};
        if (!fp::NactiFakturu(DataModule1->pFIBDBData, zdroj, druhNacteni(), U221, U222, k)) {
            fp::NovaFaktura(U221, {TU001.FPKniha, TH002.DatumZapis, dnes, TU001.FPFUhr.str().trimmed(),
                                   TH002.KSym.str().trimmed(), platce()});
            U221.Post();
        }
        const QSignalBlocker b1(f->CheckBoxB2), b2(f->CheckBoxPomer);
        f->CheckBoxB2->setChecked(U221.FieldByName(QStringLiteral("KHRADEK")).AsInteger() == 1);
        f->CheckBoxPomer->setChecked(U221.FieldByName(QStringLiteral("KHPOMER")).AsInteger() == 1);
        if (bF9 && !TH002.JU) {
            // A correction shows whether the journal holds the invoice's posting.
            const bool zauctovana = fp::JeZauctovana(DataModule1->pFIBDBData, zdroj);
            const QDate zacatek(TU001.Rok, 1, 1);
            if (U221.FieldByName(QStringLiteral("DATVYST")).AsDate() > zacatek
                && U221.FieldByName(QStringLiteral("DATDPH")).AsDate() > zacatek) {
                U221.Edit();
                U221.FieldByName(QStringLiteral("ZAUCT")).setAsString(zauctovana ? QStringLiteral("A") : QStringLiteral("N"));
                U221.Post();
            }
        }
        if (kopie) {
            // The supplier's terms: its own due days unless the payment form's are 3 or fewer.
            const int dnyFormy = hodnotaCiselniku(QStringLiteral("HC07"), U221.TextPole(QStringLiteral("FORMAUHR")), "SPLATNOST").toInt();
            int dny = dnyFormy;
            const fp::PodminkyDodavatele p =
                fp::NactiPodminkyDodavatele(DataModule1->pFIBDBData, U221.TextPole(QStringLiteral("NAZEV")));
            if (p.nalezen) {
                S003.Dealer = p.dealer;
                S003.FirSplat = p.splatnost;
                S003.FirFUhr = p.formaUhr;
                S003.FirDp = p.dp;
                S003.FirKodOZ = int16_t(p.kodOZ);
                if (dnyFormy > 3 && p.splatnost > 0) dny = p.splatnost;
            }
            U221.Edit();
            U221.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(dnes.addDays(dny));
            U221.Post();
        }
}

// The loaded invoice on the screen, the focus where the entry goes on.
void TFormU12::UkazNactenouFakturu(bool kopie)
{
    TFrameUF2* f = FrameUF2;
    rad2 = U222.RecordCount();
    // A loaded line of a reverse charge shows its supply code's column, as
    // typing its VAT type does.
    if (!f->ukazPDP && U222.isActive()) {
        const int t = U222.fieldIndex(QStringLiteral("TYPDPH"));
        for (int i = 0; t >= 0 && i < U222.RecordCount() && !f->ukazPDP; ++i)
            f->ukazPDP = obchod::TypPrenesenePovinnosti(U222.valueAt(i, t).toString());
        if (f->ukazPDP) f->DBGridA2Init(f->DBGridA2, QStringLiteral("H022"));
    }
    // A copy made as one line outside VAT has its head from that line.
    if (U222.RecordCount() > 0 && druhNacteni() != fp::Nacteni::Prohlizeni && (bF9 ? f2ctrl : true)) SpoctiHlavu();
    else {
        fp::SpoctiSoucty(U221);
        if (!U221.IsEmpty()) doklad::ModelZBufferu(Doklad, U221, U222);
    }
    f->ObnovEditHlavicky();
    f->UkazHlavicku();
    if (f->PanelA22) f->PanelA22->setVisible(true);
    f->NastavDruhVyberu(2);
    if (f->DBGridA2->model() && f->DBGridA2->model()->rowCount() > 0)
        f->DBGridA2->setCurrentIndex(f->DBGridA2->model()->index(0, 0));
    if (opravaPP) NastavOpravuPP();
    else if (kopie && !f2ctrl) {
        if (QLineEdit* e = f->EditPole(QStringLiteral("PUVDOKLAD"))) e->setFocus();
    } else {
        DetailSetFocus();
    }
}

// ============================================================================ the lines

void TFormU12::U222AfterInsert()
{
    if (!porizuje() || nacitam_) return;
    ++rad2;
    U222.FieldByName(QStringLiteral("RADEK")).setAsInteger(rad2);
    for (const char* p : {"MNOZ", "CENA", "KCBD", "KCDPH", "SAZBADPH"}) U222.FieldByName(QLatin1String(p)).setAsCurrency(Currency());
    if (!platce()) U222.FieldByName(QStringLiteral("TYPDPH")).setAsString(QStringLiteral("009"));
    U222.FieldByName(QStringLiteral("POPIS")).setAsString(U221.TextPole(QStringLiteral("TEXTFA")));
    U222.FieldByName(QStringLiteral("KODPP")).setAsInteger(0);
    U222.FieldByName(QStringLiteral("VYPKOEF")).setAsInteger(0);
}

void TFormU12::U222BeforePost()
{

    if (!porizuje() || nacitam_) return;
    const QString popis = U222.TextPole(QStringLiteral("POPIS")).trimmed();
    if ((popis.isEmpty() || popis == U221.TextPole(QStringLiteral("TEXTFA")).trimmed())
        && U222.CastkaPole(QStringLiteral("KCBD")).isZero()) {
        // A line with nothing of its own is never stored; a new one gives its number back.
        const bool novy = U222.state() == MemTable::State::Insert;
        U222.Cancel();
        if (novy && rad2 > 0) --rad2;
        MemTable::Abort();
    }
    if (!FrameUF2) return;
    // The rate of the line's VAT type now; the document completes the line
    // (the unit price from a base typed for a quantity, the VAT of the base
    // when the rate changed or is missing), and the line takes what it computed.
    const Currency puvodni = U222.CastkaPole(QStringLiteral("SAZBADPH"));
    FrameUF2->NaplnSazbuDPH(U222);
    // A line split by "Přepočet DPH" keeps its VAT until its base or rate changes.
    if (rozdelujeDPH_
        || (U222.FieldByName(QStringLiteral("RADEK")).AsInteger() == rozdelenyRadek_
            && U222.CastkaPole(QStringLiteral("KCBD")) == rozdelenyZaklad_ && U222.CastkaPole(QStringLiteral("SAZBADPH")) == puvodni))
        return;
    doklad::RadekDokladu r = doklad::RadekZBufferu(U222);
    const Currency cena = r.pcena;
    if (Doklad.DokonciRadekFP(r, TU001.FPZapisMnoz == 1, puvodni))
        U222.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(r.kcdph);
    else
        FrameUF2->VypoctiDPH();
    if (r.pcena != cena) U222.FieldByName(doklad::SloupecCenyRadku(U222)).setAsCurrency(r.pcena);
}

void TFormU12::U222AfterPost()
{
    if (!porizuje() || nacitam_ || U222.ControlsDisabled()) return;
    SpoctiHlavu();
}

void TFormU12::SpoctiHlavu()
{
    if (!fp::PrepoctiHlavu(Doklad, U221, U222)) ui::ShowMessage(QStringLiteral("Součet řádků faktury je příliš velká částka !"));
    else par92 = Doklad.par92();
    UkazCelkem();
}

void TFormU12::UkazCelkem()
{
    if (FrameUF2) FrameUF2->UkazHlavicku();
}
