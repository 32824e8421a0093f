// Starting an invoice of each kind of entry: a new one (F2), a copy of the
// current one (Shift+F2), an opening balance, a corrective tax document and a
// tax document to a received payment (the action menu), and a correction (F9,
// after its guards in formu13_oprava.cpp).
#include "accounting/faktury/formu13.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/porizenifv.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/formu01.h"
#include "books/sdilenecteni.h"
#include "books/sloupce.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

// A head field by the name spelt here: the table finds it again by where the
// name lies, without making a text of it (a missing one fails as by name).
MemField hlavaPole(MemTable& t, const char* p)
{
    const int i = t.fieldIndex(QLatin1String(p));
    return i >= 0 ? t.field(i) : t.FieldByName(QLatin1String(p));
}

void hlavaDoEditu(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

// The head's displays are told of many fields set at once when they are all
// set: the frame shows the head once for them anyway.
class HlavaNajednou {
public:
    explicit HlavaNajednou(MemTable& t) : t_(t) { t_.DisableControls(); }
    ~HlavaNajednou() { t_.EnableControls(); }
    HlavaNajednou(const HlavaNajednou&) = delete;
    HlavaNajednou& operator=(const HlavaNajednou&) = delete;

private:
    MemTable& t_;
};

} // namespace

QString TFormU13::hodnotaFormyUhr(const QString& forma, const char* pole)
{
    return hodnotyFormyUhr(forma, {pole}).value(0);
}

QStringList TFormU13::hodnotyFormyUhr(const QString& forma, std::initializer_list<const char*> pole)
{
    QStringList hodnoty;
    hodnoty.reserve(qsizetype(pole.size()));
    const QString kod = forma.trimmed();
    if (kod.isEmpty()) {
        for (size_t i = 0; i < pole.size(); ++i) hodnoty << QString();
        return hodnoty;
    }
    // The list and its key are found once for the values asked together.
    const QString hc07 = QStringLiteral("HC07");
    MemTable* t = nullptr;
    QString klice;
    if (TModulForma* vlastnik = VlastnikCis(hc07)) vlastnik->NastavCis(hc07, t, klice);
    // The list's own key decides, as in the search: the code without regard
    // to letter case (the codes of the list differ in more than that).
    const int klic = t && t->isActive() && !klice.contains(QLatin1Char(';')) ? t->fieldIndex(klice.trimmed()) : -1;
    const QString hledany = kod.toUpper().left(40);
    for (const char* p : pole) {
        if (klic >= 0) {
            const auto radek = radkyFormUhr_.constFind(kod);
            if (radek != radkyFormUhr_.cend() && *radek < t->RecordCount()
                && memtable::toText(t->valueAt(*radek, klic), std::as_const(*t).fieldDef(klic).type).trimmed().toUpper() == hledany) {
                const int i = t->fieldIndex(QLatin1String(p));
                hodnoty << (i < 0 ? QString() : memtable::toText(t->valueAt(*radek, i), std::as_const(*t).fieldDef(i).type).trimmed());
                continue;
            }
        }
        uint8_t stav = 0;
        QString h;
        VratHodnotuCis(hc07, kod, QString(), QLatin1String(p), stav, h);
        if (stav != 0) {
            hodnoty << QString();
            continue;
        }
        if (klic >= 0 && t->RecNo() > 0) {
            if (radkyFormUhr_.size() >= 64) radkyFormUhr_.clear();
            radkyFormUhr_.insert(kod, t->RecNo() - 1);
        }
        hodnoty << h.trimmed();
    }
    return hodnoty;
}

void TFormU13::btnNovaClick(QObject* s)
{
    PripravDetail();
    zapisPS = false;
    if (FrameUF3) FrameUF3->zapisPSFa = false;
    TFormH90::btnNovaClick(s);
}

void TFormU13::ZapisPocatecnihoStavu()
{
    PripravDetail();
    f2opravnyDD = false;
    f2dandokkPP = false;
    // This window's btnNovaClick clears the opening-balance flag: the flag is
    // set here and the base's F2 runs with it.
    zapisPS = true;
    if (FrameUF3) FrameUF3->zapisPSFa = true;
    TFormH90::btnNovaClick(nullptr);
}

void TFormU13::VytvoritOpravnyDD()
{
    f2opravnyDD = true;
    f2dandokkPP = false;
    btnNovaClick(nullptr);
}

void TFormU13::VytvoritDanDokladPP()
{
    f2opravnyDD = false;
    f2dandokkPP = true;
    btnNovaClick(nullptr);
}

void TFormU13::PripravPorizeni()
{
    if (FrameUF3) FrameUF3->setUpdatesEnabled(false);
    Panel2->setVisible(false);
    if (FrameUF3) {
        FrameUF3->PanelB2->setVisible(true);
        FrameUF3->setUpdatesEnabled(true);
    }
}

void TFormU13::NastavDatumZapis()
{
    // Only a plain new invoice takes the working date; the others have their own.
    if (!bF2 || zapisPS || f2shift || f2opravnyDD || f2dandokkPP || U223.IsEmpty()) return;
    hlavaDoEditu(U223);
    hlavaPole(U223, "DATVYST").setAsDate(TH002.DatumZapis);
    U223.Post();
    if (FrameUF3) {
        FrameUF3->ObnovEditHlavicky();
        if (FrameUF3->DBEditA01C) FrameUF3->DBEditA01C->setFocus();
    }
}

void TFormU13::U223AfterInsert()
{
    // Every amount and total of a new head starts at 0, never empty (its
    // definitions read as a reader: the writable ones would have the table
    // count its visible fields again for every one).
    // The one zero is made once for them all.
    const QVariant nula = QVariant::fromValue(Currency());
    for (int i = 0; i < U223.fieldCount(); ++i)
        if (std::as_const(U223).fieldDef(i).type == MemFieldType::Currency) U223.field(i).setValue(nula);
}

void TFormU13::OznacOpravnyDD()
{
    if (!FrameUF3 || !FrameUF3->CheckBoxOpravnyDD) return;
    FrameUF3->CheckBoxOpravnyDD->setChecked(true);
    FrameUF3CheckBoxOpravnyDDClick();
}

void TFormU13::StartPorizeni()
{
    // The layouts of the lines and the entry's code lists read in the
    // transactions the databases keep for such reads: repeated entry starts
    // none of its own for them.
    SdileneCteni cteni;
    // Any entry started stands for no written invoice until a write says so.
    zapsanaPredDalsi_ = 0;
    PripravDetail();
    U223.AfterInsert = [this](MemTable&) { U223AfterInsert(); };
    startKazdehoZapisu();
    const bool prevzit = bF9 || f2shift || f2opravnyDD || f2dandokkPP;
    // A plain new head stays being entered until the end of the start fills
    // in its account and payment form's name: it is posted once.
    if (bF2 && !f2opravnyDD && !f2dandokkPP) novaFaktura(!prevzit);
    if (prevzit) prevezmiFakturu();
    dokonciStart();
}

void TFormU13::startKazdehoZapisu()
{
    // The word of the book's messages ("Opravdu zapsat fakturu ?"); the base sets its own at creation.
    textZap = QStringLiteral("fakturu");
    opakujF2 = true;
    // A new invoice's number is reserved in the book's series and checked
    // unused; an opening balance has the number typed.
    klicNovehoZRady = !zapisPS;
    evidCis = 0;
    vypKoef = false;
    zdrojovaFaktura = 0;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        zdrojovaFaktura = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
    if (FrameUF3) {
        TFrameUF3* f = FrameUF3;
        if (bF2 && !f2shift && !f2opravnyDD && !f2dandokkPP) f->ukazPDP = false;
        if (f->DBEditA01B) f->DBEditA01B->setReadOnly(!zapisPS);
        if (f->DBEditA16B) {
            // The rate's text black again, set as its own colour (an entry
            // that left it so sets nothing).
            QPalette p = f->DBEditA16B->palette();
            const QBrush cerna(Qt::black);
            bool uz = true;
            for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                uz = uz && p.isBrushSet(g, QPalette::Text) && p.brush(g, QPalette::Text) == cerna;
            if (!uz) {
                p.setColor(QPalette::Text, Qt::black);
                f->DBEditA16B->setPalette(p);
            }
        }
        // The splitter below the lines is given its sizes where the start
        // ends (dokonciStart), over any the frame's own rule would set here.
        if (f->PageControlA1) f->PageControlA1->setCurrentIndex(0);
        if (f->GroupStavUhrad) f->GroupStavUhrad->setVisible(false);
        for (QCheckBox* c : {f->CheckBoxOpravnyDD, f->CheckBoxDDPP}) {
            if (!c) continue;
            const QSignalBlocker b(c);
            c->setChecked(false);
        }
        for (QPushButton* b : {f->btnAdr1, f->btnAdr2, f->btnAdr3, f->btnAdr4})
            if (b) b->setVisible(true);
        f->bF2a = bF2;
        f->bF9a = bF9;
        f->ZapomenOdmitnutyKurz();
        f->zapisPSFa = zapisPS;
        // Lines as entered: the layout with the line VAT, the columns the firm uses.
        nastavSloupceA2();
        f->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectItems);
        f->DBGridA2->setEditTriggers(QAbstractItemView::AllEditTriggers);
        if (f->DBEditA01) f->DBEditA01->setReadOnly(false);
    }
    uhradaKc = false;
    S003.TypDPH = QStringLiteral("000");
    S003.Dealer = QString();
    S003.FirFUhr = QString();
    S003.FirDp = QString();
    S003.TypCeny = QString();
    S003.FUhrTypC = QString();
    S003.FirSplat = 0;
    S003.FirKodOZ = 0;
}

TFormU13::RozvrhRadku TFormU13::rozvrhRadkuNyni() const
{
    RozvrhRadku r;
    r.radky = RadkyRozvrhu(QStringLiteral("H023"), QStringLiteral("H024"), QStringLiteral("B"));
    r.zapisCelk = TU001.FVZapisCelk;
    r.ppi = PPIObrazovky;
    MemTableModel* m = FrameUF3 ? FrameUF3->DataSourceA2 : nullptr;
    if (!m) return r;
    r.ukazPDP = FrameUF3->ukazPDP;
    r.ukazMnoz = FrameUF3->ukazMnoz;
    r.sirka = FrameUF3->DBGridA2->width();
    const int sloupcu = m->columnCount();
    r.sloupce.reserve(sloupcu);
    r.skryte.reserve(size_t(sloupcu));
    r.vMrizce.reserve(size_t(sloupcu));
    for (int c = 0; c < sloupcu; ++c) {
        const QString pole = m->fieldName(c);
        r.sloupce << pole;
        r.skryte.push_back(!TFormU01::NastavStrZak(13, pole));
        r.vMrizce.push_back(FrameUF3->DBGridA2->isColumnHidden(c));
    }
    return r;
}

void TFormU13::nastavSloupceA2()
{
    // The grid laid out for the last entry from the same layout and settings
    // stays as it is, the widths the user dragged with it. The columns are
    // those the layout left, so what the settings hide is told by them; a
    // column shown or hidden since (a line of reverse charge shows its code)
    // has the grid laid out again. A grid of another width only has its
    // description take what the grid now has to spare, as a new layout
    // would give it.
    const RozvrhRadku nyni = rozvrhRadkuNyni();
    if (nyni.radky && nyni.radky == rozvrhRadku_.radky && nyni.sloupce == rozvrhRadku_.sloupce
        && nyni.skryte == rozvrhRadku_.skryte && nyni.vMrizce == rozvrhRadku_.vMrizce && nyni.ukazPDP == rozvrhRadku_.ukazPDP
        && nyni.ukazMnoz == rozvrhRadku_.ukazMnoz && nyni.zapisCelk == rozvrhRadku_.zapisCelk && nyni.ppi == rozvrhRadku_.ppi) {
        if (nyni.sirka != rozvrhRadku_.sirka) {
            FrameUF3->DBGridA2Init(FrameUF3->DBGridA2, QStringLiteral("H024"));
            rozvrhRadku_.sirka = nyni.sirka;
        }
        return;
    }
    rozvrhniRadky(QStringLiteral("B"));
    for (int i = 0; i < U224.fieldCount(); ++i) {
        MemFieldDef& d = U224.fieldDef(i);
        d.readOnly = d.name.compare(QLatin1String("KCBD"), Qt::CaseInsensitive) == 0 && TU001.FVZapisCelk == 0;
    }
    MemTableModel* m = FrameUF3 ? FrameUF3->DataSourceA2 : nullptr;
    if (!m) return;
    // The settings hide the columns they leave out and show the others again
    // (the grid keeps a column hidden through a new layout); the columns the
    // frame shows by its switches are its own.
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString pole = m->fieldName(c).toUpper();
        const bool ramcove = pole == QLatin1String("KODPP") || pole == QLatin1String("MNOZ") || pole == QLatin1String("MJ")
                             || pole == QLatin1String("CENA");
        const bool ukazat = TFormU01::NastavStrZak(13, pole);
        if (!ukazat) FrameUF3->DBGridA2->setColumnHidden(c, true);
        else if (!ramcove) FrameUF3->DBGridA2->setColumnHidden(c, false);
    }
    // What it was made from, with the columns it left (the layout's rows were
    // just read: the same as those compared).
    rozvrhRadku_ = rozvrhRadkuNyni();
    rozvrhRadku_.radky = nyni.radky;
}

void TFormU13::novaFaktura(bool rozpracovana)
{
    const int kniha = TU001.FVKniha;
    if (kniha >= 1) {
        // The number the frame proposes; one already used is said, the entry goes on.
        try {
            const int64_t cislo = fv::PouziteDalsiCislo(DataModule1->pFIBDBData, kniha);
            if (cislo > 0)
                ui::ShowMessage(QStringLiteral("Číslo faktury ") + QString::number(cislo) + QStringLiteral(" je již použito !\r")
                                + QStringLiteral("Opravte si nastavení číselné řady !"));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    U224.DisableControls();
    const HlavaNajednou najednou(U223);
    U223.EmptyTable();
    U224.EmptyTable();
    U223.Append();
    hlavaPole(U223, "KNIHA").setAsInteger(kniha);
    QDate vyst;
    if (zapisPS) {
        // An opening balance is typed with its own number and date.
        hlavaPole(U223, "FAKTURA").Clear();
        hlavaPole(U223, "DATVYST").Clear();
    } else {
        vyst = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
        hlavaPole(U223, "DATVYST").setAsDate(vyst);
    }
    QDate datDph;
    if (TH002.PlatceDPH.str() == QLatin1String("N") || !vyst.isValid()) {
        hlavaPole(U223, "DATDPH").Clear();
        hlavaPole(U223, "OBDOBIDPH").Clear();
    } else {
        datDph = vyst;
        hlavaPole(U223, "DATDPH").setAsDate(datDph);
        hlavaPole(U223, "OBDOBIDPH").setAsInteger(VratObdobiDPH(datDph));
    }
    const QString fuhr = TU001.FVFUhr.str().trimmed();
    hlavaPole(U223, "FORMAUHR").setAsString(fuhr);
    if (!fuhr.isEmpty()) {
        const QStringList forma = hodnotyFormyUhr(fuhr, {"KOD", "SPLATNOST"});
        hlavaPole(U223, "KU1").setAsInteger(fv::CeleCislo(forma.value(0), 1));
        if (vyst.isValid()) hlavaPole(U223, "DATSPLAT").setAsDate(vyst.addDays(fv::CeleCislo(forma.value(1), 0)));
    }
    hlavaPole(U223, "KSYM").setAsString(TH002.KSym.str());
    hlavaPole(U223, "MENA").setAsString(QStringLiteral("CZK"));
    hlavaPole(U223, "KURZ").setAsCurrency(Currency::fromInt(1));
    hlavaPole(U223, "KOEFKURZU").setAsCurrency(Currency::fromInt(1));
    hlavaPole(U223, "TEXT2").setAsString(TU001.FVText);
    S003.DPH2 = float(VratSazbuDPH1(datDph));
    S003.DPH1 = float(VratSazbuDPH2(datDph));
    S003.DPH3 = float(VratSazbuDPH3(datDph));
    S003.Mena = QStringLiteral("CZK");
    S003.Kurz = Currency::fromInt(1);
    hlavaPole(U223, "DPH2").setAsCurrency(Currency::fromDouble(S003.DPH2));
    hlavaPole(U223, "DPH1").setAsCurrency(Currency::fromDouble(S003.DPH1));
    hlavaPole(U223, "DPH3").setAsCurrency(Currency::fromDouble(S003.DPH3));
    if (!rozpracovana) U223.Post();
    U224.EnableControls();
    rad2 = 0;
}

void TFormU13::prevezmiFakturu()
{
    const bool kopie = bF2 && f2shift && !f2opravnyDD && !f2dandokkPP;
    const bool oprava = bF9;
    if (bF2) {
        // The source invoice into the buffers: lines negated for a corrective
        // document, the two lines of a tax document to a received payment.
        // The lines come as they are stored (or negated, or built for the
        // payment): loaded as for browsing, without the entry's line rules,
        // then the head's bands recomputed from them.
        const bool f2 = bF2;
        bF2 = false;
        NaplnU223();
        bF2 = f2;
        // A new invoice rounds its own total when it is written: the source's
        // rounding line does not come along.
        U224.DisableControls();
        for (U224.First(); !U224.Eof();) {
            if (U224.TextPole(QStringLiteral("CISLO")).trimmed() == QLatin1String("ZAOK") && U224.Delete()) continue;
            U224.Next();
        }
        U224.EnableControls();
        nastavSloupceA2();
        U224AfterPost();
    }
    if (U223.IsEmpty()) return;
    hlavaDoEditu(U223);
    if (oprava && FrameUF3 && FrameUF3->DBEditA01) FrameUF3->DBEditA01->setReadOnly(true);
    if (oprava || kopie) {
        try {
            fv::KopirujHlavickuFaktury(DataModule1->pFIBDBData, zdrojovaFaktura, U223);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (U223.TextPole(QStringLiteral("UHRADA_KC")).trimmed() == QLatin1String("A")) uhradaKc = true;
        if (oprava && FrameUF3) {
            const QSignalBlocker b1(FrameUF3->CheckBoxOpravnyDD), b2(FrameUF3->CheckBoxDDPP);
            FrameUF3->CheckBoxOpravnyDD->setChecked(U223.TextPole(QStringLiteral("OPRAVNYDD")).trimmed() == QLatin1String("A"));
            FrameUF3->CheckBoxDDPP->setChecked(U223.TextPole(QStringLiteral("PP")).trimmed() == QLatin1String("A"));
        }
    }
    const auto sazba = [this](const char* p) { return float(U223.CastkaPole(QLatin1String(p)).toDouble()); };
    S003.DPH2 = sazba("DPH2");
    S003.DPH1 = sazba("DPH1");
    S003.DPH3 = sazba("DPH3");
    if (U223.TextPole(QStringLiteral("MENA")).trimmed().isEmpty()) hlavaPole(U223, "MENA").setAsString(QStringLiteral("CZK"));
    for (const char* p : {"KURZ", "KOEFKURZU"})
        if (hlavaPole(U223, p).isNull() || hlavaPole(U223, p).AsCurrency() == Currency()) hlavaPole(U223, p).setAsCurrency(Currency::fromInt(1));
    S003.Mena = U223.TextPole(QStringLiteral("MENA")).trimmed();
    S003.Kurz = hlavaPole(U223, "KURZ").AsCurrency();
    if (U223.CastkaPole(QStringLiteral("KCBD11")) != Currency()) S003.TypDPH = QStringLiteral("410");
    if (U223.CastkaPole(QStringLiteral("KCBD13")) != Currency()) S003.TypDPH = QStringLiteral("430");
    if (!kopie && !TH002.JU) {
        const QDate vyst = hlavaPole(U223, "DATVYST").AsDate(), dph = hlavaPole(U223, "DATDPH").AsDate();
        if (vyst.isValid() && dph.isValid() && vyst > TS001.Datum0101 && dph > TS001.Datum0101) {
            try {
                const bool zauct = fv::FakturaZauctovana(DataModule1->pFIBDBData, zdrojovaFaktura);
                hlavaPole(U223, "ZAUCT").setAsString(zauct ? QStringLiteral("A") : QStringLiteral("N"));
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        }
    }
    if (bF2) {
        // A copy or a tax document is a new invoice of the default book, with the partner's terms.
        fv::PodminkyPartnera p;
        try {
            p = fv::NactiPodminkyPartnera(DataModule1->pFIBDBData, U223.TextPole(QStringLiteral("NAZEV")));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (p.nalezen) {
            S003.Dealer = p.dealer;
            S003.FirSplat = p.splatnost;
            S003.FirFUhr = p.formaUhr;
            S003.FirDp = p.dp;
            S003.FirKodOZ = p.kodOZ;
        }
        fv::NovaZFaktury n;
        n.kniha = TU001.FVKniha;
        n.dnes = programtime::today();
        n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
        n.danDokladPP = f2dandokkPP;
        n.dph1 = S003.DPH1;
        n.dph2 = S003.DPH2;
        n.dph3 = S003.DPH3;
        n.dnuSplatnosti = fv::DnuSplatnosti(fv::CeleCislo(hodnotaFormyUhr(U223.TextPole(QStringLiteral("FORMAUHR")), "SPLATNOST"), 0),
                                            S003.FirSplat);
        fv::PrevedNaNovouFakturu(U223, n);
    }
    if (oprava && U223.TextPole(QStringLiteral("PUVOD")).trimmed() == QLatin1String("S")
        && !ui::Question(QStringLiteral("Ponechat tisk faktury podle skladu ?")))
        hlavaPole(U223, "PUVOD").setAsString(QStringLiteral("F"));
    U223.Post();
}

void TFormU13::dokonciStart()
{
    if (!U223.IsEmpty() || U223.state() == MemTable::State::Insert) {
        const HlavaNajednou najednou(U223);
        hlavaDoEditu(U223);
        const QString forma = U223.TextPole(QStringLiteral("FORMAUHR"));
        fv::UcetBanky u;
        try {
            u = fv::NactiUcetBanky(DataModule1->pFIBDBData, hlavaPole(U223, "KU1").AsInteger());
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (u.nalezen) {
            hlavaPole(U223, "CISLOUCTU").setAsString(u.cisloUctu);
            hlavaPole(U223, "SMER").setAsString(u.smer);
        }
        const QStringList hodnoty = hodnotyFormyUhr(forma, {"NAZEV", "TYP"});
        hlavaPole(U223, "NAZEVFUHR").setAsString(hodnoty.value(0));
        S003.FUhrTypC = hodnoty.value(1);
        U223.Post();
    }
    rad2 = U224.RecordCount();
    SectiHlavicku();
    if (f2opravnyDD) OznacOpravnyDD();
    if (!FrameUF3) return;
    TFrameUF3* f = FrameUF3;
    // The refresh sets the rates' labels too.
    f->ObnovAUkazHlavicku();
    // The item picker below the lines, the invoicing items offered first.
    if (f->PanelA22) f->PanelA22->setVisible(true);
    if (f->SplitterA1 && f->PanelA2) {
        const int vyska = f->PanelA2->height();
        f->NastavDelicRadku({320, std::max(0, vyska - 320)});
    }
    if (f->GroupSoucty2) f->GroupSoucty2->raise();
    f->NastavDruhVyberu(2);
    if (f->DBGridA2->model() && f->DBGridA2->model()->rowCount() > 0)
        f->DBGridA2->setCurrentIndex(f->DBGridA2->model()->index(0, 0));
    if (!f2opravnyDD) {
        // The book field, and Enter on to the next field.
        DetailSetFocus();
        if (f->DBEditA01 && f->DBEditA01->hasFocus()) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(f->DBEditA01, &enter);
        }
    }
    if (f2dandokkPP) {
        if (QLineEdit* e = f->EditPole(QStringLiteral("DATDPH"))) e->setFocus();
    }
    UkazPoziciDetailu(U224.RecNo(), U224.RecordCount());
}
