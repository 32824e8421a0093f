// The commands of a book and its states browse / new entry / edit: starting
// an entry or an edit, the write sequence with its transaction, cancelling,
// deleting, refreshing and closing.
#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include "books/formh90.h"
#include "books/provadecukonu.h"
#include "books/pravidlaknih.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"

void TFormH90::tlacitkaPorizeni(const QString& zrusitText)
{
    for (QPushButton* b : {btnNova, btnOpravit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnZrusit->setEnabled(true);
    btnZrusit->setText(zrusitText);
}

void TFormH90::tlacitkaProhlizeni()
{
    bF2 = bF9 = false;
    for (QPushButton* b : {btnNova, btnOpravit, btnZrusit, btnObnovit, btnZavrit, btnPrvni, btnPredchozi, btnDalsi, btnPosledni})
        b->setEnabled(true);
    btnZapsat->setEnabled(false);
    btnZrusit->setText(QStringLiteral("Zrušit položku"));
}

namespace {

// Page changes the book makes itself pass the guard.
struct VlastniZmena {
    bool& f;
    explicit VlastniZmena(bool& flag) : f(flag) { f = true; }
    ~VlastniZmena() { f = false; }
};
}

void TFormH90::btnNovaClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    tlacitkaPorizeni(QStringLiteral("Zrušit zápis"));
    bF2 = true;
    bF9 = false;
    PripravPorizeni();
    if (vzhled == 1) {
        const TPravidlaKnihy* pravidla = PravidlaKnihy(Tabulka);
        const bool naStrance = pravidla && pravidla->zapisNaStrance;
        VlastniZmena z(vracimStranku_);
        if (PageControl1->currentIndex() > 1 && !naStrance) PageControl1->setCurrentIndex(1);
        if (PageControl1->currentIndex() == 0) {
            PageControl1->setCurrentIndex(1);
            PageControl1->setTabText(1, QStringLiteral("Zápis"));
        }
        predchoziStranka_ = PageControl1->currentIndex();
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Zápis");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::btnOpravitClick(QObject*)
{
    const auto mod = QApplication::keyboardModifiers();
    f2shift = mod & Qt::ShiftModifier;
    f2ctrl = mod & Qt::ControlModifier;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    ActPage = PageControl1->currentIndex();
    UlozKlice();
    pFIBTransactionU1->restart();
    prectiStavOpravy();
    tlacitkaPorizeni(QStringLiteral("Zrušit opravu"));
    bF2 = false;
    bF9 = true;
    PripravPorizeni();
    if (vzhled == 1 && PageControl1->currentIndex() == 0) {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(1);
        PageControl1->setTabText(1, QStringLiteral("Oprava"));
        predchoziStranka_ = 1;
    }
    if (PageControl1->currentIndex() != 0) DetailSetFocus();
    stavKnihy = QStringLiteral("Oprava");
    popisZmeny.clear();
    seznamZmen.clear();
    nastavStavovyRadek();
    StartPorizeni();
    autoSavePol = true;
}

void TFormH90::KontrolaPredZap()
{
    chybaZap = false;
    bylaKontrolaPredZap = false;
}

void TFormH90::PridejTransakciZapisu(db::Transaction& t)
{
    if (std::find(transakceZapisu_.begin(), transakceZapisu_.end(), &t) == transakceZapisu_.end())
        transakceZapisu_.push_back(&t);
}

// The book's row as the correction starts from it, every column: the write
// refuses to go over a change another workstation makes meanwhile. A book
// whose list is no table of its own keys has nothing to compare.
void TFormH90::prectiStavOpravy()
{
    stavOpravy.clear();
    if (!hlidejRadekOpravy) return;
    const QStringList klice = TabKeyF.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (TabPohl.str().trimmed().isEmpty() || klice.isEmpty() || !pFIBDataSet1 || pFIBDataSet1->current() < 0) return;
    try {
        // A list read through a view has no row of its own to lock: its
        // book's service guards what it writes.
        const QString tabulka = TabPohl.str().trimmed().toUpper();
        if (!pFIBTransactionU1->active()) pFIBTransactionU1->start();
        db::Query t(*pFIBTransactionU1, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"
                                                       " and RDB$VIEW_BLR is null"));
        t.ParamByName(QStringLiteral("T")).setString(tabulka);
        t.ExecQuery();
        if (t.field(0).AsInteger() == 0) return;
        QVariantList hodnoty;
        for (const QString& k : klice) hodnoty << pFIBDataSet1->FieldValue(k);
        stavOpravy.push_back(PrectiStavRadku(*pFIBTransactionU1, tabulka, klice, hodnoty, klic123(), Tabulka.str()));
        // The lines the correction rewrites with its row, under the same keys.
        if (const TPravidlaKnihy* p = PravidlaKnihy(Tabulka))
            for (const QString& radky : p->radkyOpravy)
                stavOpravy.push_back(PrectiStavRadku(*pFIBTransactionU1, radky, klice, hodnoty, klic123(), Tabulka.str()));
    } catch (const std::exception& e) {
        stavOpravy.clear();
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

bool TFormH90::ProvedUkon(const TUkonKnihy& u)
{
    TProvadecUkonu provadec(*pFIBTransactionU1, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    provadec.poPraci = poPraciUkonu;
    provadec.pracePotvrzujeSama = zapisPotvrzujePotomek;
    provadec.dalsiTransakce = transakceZapisu_;
    errText.clear();
    msgText.clear();
    // A work without a service (ZapisData) names the message of its failure
    // in msgText before it throws.
    TUkonKnihy ukon = u;
    if (bF9) ukon.hlidaneRadky.insert(ukon.hlidaneRadky.end(), stavOpravy.begin(), stavOpravy.end());
    zmenenoJinde = false;
    ukon.prace = [this, &u](TTransakceKnihy& t) {
        try {
            if (u.prace) u.prace(t);
        } catch (const TChybaKnihy&) {
            throw;
        } catch (const std::exception& e) {
            if (msgText.isEmpty()) throw;
            throw TChybaKnihy(msgText, QString::fromUtf8(e.what()));
        }
    };
    const TVysledekUkonu v = provadec.Proved(ukon, Tabulka, klic123());
    errText = v.chyba;
    msgText = v.hotovo() ? QString() : v.zprava;
    zmenenoJinde = v.zmenenoJinde;
    zapsanoPresto = v.zapsanoPresto;
    // A correction written in several pieces of work checks each next one
    // against what this one left.
    if (v.hotovo() && bF9 && !stavOpravy.empty()) {
        try {
            for (TStavRadku& s : stavOpravy) ObnovStavRadku(pFIBTransactionU1->database(), s);
        } catch (const std::exception& e) {
            stavOpravy.clear();
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (!v.hotovo() && !v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    return v.hotovo();
}

bool TFormH90::zapisDokladu(const QString& klice, const QString& zmena, bool& dokoncit)
{
    // The routine that fails is the descendant's ZapisData, named by its class.
    const QString trida = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className())
                                                 : QStringLiteral("T") + objectName();
    TUkonKnihy u;
    u.zmena = zmena;
    u.klice = klice;
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    u.rutina = trida + QStringLiteral(".ZapisData");
    PripravZapis(u, dokoncit);
    if (ProvedUkon(u)) return true;
    dokoncit = false;
    return false;
}

void TFormH90::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    u.prace = [this, &dokoncit](TTransakceKnihy&) { ZapisData(dokoncit); };
}

void TFormH90::btnZapsatClick(QObject*)
{
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    bool dokoncit = false;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    QString zmena;
    if (nova) {
        UlozKlice();
        zmena = QStringLiteral("Nová položka");
    } else {
        zmena = QStringLiteral("Oprava položky");
    }
    autoSavePol = false;
    const bool zapsano = zapisDokladu(klic123(), zmena, dokoncit);
    if (zmenenoJinde || (!zapsano && !zapsanoPresto)) {
        // The user's data stays on screen. A write refused or failed (the
        // runner has said why) leaves the entry open to mend or cancel; after
        // a change elsewhere the first change stands, and the user cancels and
        // reads the record again. A write that went in although the work
        // broke the rules goes back to the list, so it is not written twice.
        btnZapsat->setEnabled(true);
        return;
    }
    if (nova) ++PocetVet1;
    if (nova && opakujF2 && !f2shift) {
        btnZapsat->setEnabled(true);
        StartPorizeni();
        return;
    }
    {
        VlastniZmena z(vracimStranku_);
        PageControl1->setCurrentIndex(ActPage);
        predchoziStranka_ = ActPage;
    }
    stavKnihy = QStringLiteral("Prohlížení");
    PageControl1->setTabText(1, QStringLiteral("Detail"));
    otevriNaRadku();
    if (dokoncit) {
        if (nova) UkazPozici1();
        NastKlice();
    }
    tlacitkaProhlizeni();
    nastavStavovyRadek();
    StartProhlizeni();
    SetFocus1();
}

bool TFormH90::ZapisVlastnimUkonem(const std::function<bool()>& zapis)
{
    if (!bF2 && !bF9) return false;
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return false;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    if (nova) UlozKlice();
    autoSavePol = false;
    if (!zapis()) {
        btnZapsat->setEnabled(true);
        return false;
    }
    if (nova) ++PocetVet1;
    // The list behind takes the document just written in place, read by its
    // key: a book of many documents is not read again to find it. A list
    // that cannot place it is reopened on it as before.
    const bool ukazan = UkazZapsany(nova && klicNovehoZRady);
    if (nova && opakujF2 && !f2shift) {
        // The next document is entered at once; the list behind it already
        // holds the one just written, on its row.
        if (!ukazan) {
            OpenDS1();
            NastKlice();
        }
        btnZapsat->setEnabled(true);
        StartPorizeni();
    } else {
        // Back to the list, on the written document.
        zapsanyUkazan_ = ukazan;
        TFormH90::btnZrusitClick(nullptr);
        zapsanyUkazan_ = false;
    }
    return true;
}

void TFormH90::otevriNaRadku()
{
    if (TabKeyF.isEmpty() || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        OpenDS1();
        return;
    }
    QStringList hodnoty;
    try {
        for (const QString& k : TabKeyF.split(QLatin1Char(';'))) hodnoty << pFIBDataSet1->FieldText(k);
    } catch (const std::exception&) {
        hodnoty.clear();
    }
    OpenDS1();
    try {
        if (!hodnoty.isEmpty()) pFIBDataSet1->Locate(TabKeyF, hodnoty);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

void TFormH90::btnZrusitClick(QObject*)
{
    if (!bF2 && !bF9) {
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("FX"))) {
            ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zrušení (storno) !"));
        } else {
            bool zrusit = false;
            TestZrusit(zrusit);
            if (zrusit && pFIBDataSet1->current() >= 0 && ui::Question(QStringLiteral("Zrušit položku ?"))) {
                zrusRadek();
            }
            otevriNaRadku();
        }
    } else {
        const bool oprava = bF9;
        tlacitkaProhlizeni();
        if (oprava && autoSavePol && QFile::exists(autoSaveFName)) {
            const QString bak = QFileInfo(autoSaveFName).path() + QLatin1Char('/') + QFileInfo(autoSaveFName).completeBaseName() + QStringLiteral(".bak");
            QFile::remove(bak);
            QFile::rename(autoSaveFName, bak);
        }
        autoSavePol = false;
        if (!rusime_) {
            VlastniZmena z(vracimStranku_);
            PageControl1->setCurrentIndex(ActPage);
            predchoziStranka_ = ActPage;
            PageControl1->setTabText(1, QStringLiteral("Detail"));
        }
        stavKnihy = QStringLiteral("Prohlížení");
        pFIBTransactionU1->rollbackQuietly();
        if (!rusime_ && !zapsanyUkazan_) {
            otevriNaRadku();
            NastKlice();
        }
    }
    tlacitkaProhlizeni();
    if (!rusime_) {
        nastavStavovyRadek();
        StartProhlizeni();
        SetFocus1();
    }
}

void TFormH90::zrusRadek()
{
    const QStringList klice = TabKeyF.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    TUkonKnihy u;
    u.zmena = QStringLiteral("Výmaz položky");
    u.klice = klic1v();
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    u.rutina = QStringLiteral("TFormH90.btnZrusitClick");
    u.zprava = QStringLiteral("Záznam se nepovedlo zrušit !");
    u.kliceChyby = [this] {
        UlozKlice();
        return klic123();
    };
    u.prace = [&](TTransakceKnihy& t) {
        bool ok = JeIdentifikator(TabPohl.str()) && !klice.isEmpty();
        QStringList podm;
        for (int i = 0; i < klice.size(); ++i) {
            ok = ok && JeIdentifikator(klice[i]);
            podm << QStringLiteral("(%1 = :K%2)").arg(klice[i]).arg(i);
        }
        if (!ok) throw std::runtime_error("the book has no table or key to delete by");
        db::Query q(t.rok, QStringLiteral("delete from %1 where %2").arg(TabPohl.str(), podm.join(QStringLiteral(" and "))));
        for (int i = 0; i < klice.size(); ++i)
            q.ParamByName(QStringLiteral("K%1").arg(i)).setValue(pFIBDataSet1->FieldValue(klice[i]));
        q.ExecQuery();
    };
    if (!ProvedUkon(u)) return;
    --PocetVet1;
    // The row after the deleted one takes its place; after the last, the one before.
    pFIBDataSet1->removeRow(pFIBDataSet1->current());
    UlozKlice();
}

void TFormH90::btnObnovitClick(QObject*)
{
    if (bF2 || bF9) return;
    UlozKlice();
    otevriNaRadku();
    if (!JsouKlice()) NastKlice();
    UkazPozici1();
    UkazPrubeh(QStringLiteral("Obnoveno"));
    SetFocus1();
}

void TFormH90::btnZavritClick(QObject*)
{
    if (!FormCloseQuery()) return;
    deleteLater();
}

void TFormH90::UkonciUpravuBunky()
{
    // A cell editor still open in one of the window's grids hands its text to
    // its own line now: the write that follows may drop or add lines under it,
    // and a late commit would land in whatever line is current by then.
    QWidget* f = QApplication::focusWidget();
    if (f && isAncestorOf(f)) ui::UkonciEditorBunky(f);
}

void TFormH90::FormKeyPress(QChar& key)
{
    if (key.unicode() != 10 || !btnZapsat->isEnabled()) return;
    key = QChar();
    UkonciUpravuBunky();
    KontrolaPredZap();
    if (chybaZap) return;
    bylaKontrolaPredZap = true;
    if (ui::Question(QStringLiteral("Opravdu zapsat ") + textZap + QStringLiteral(" ?"))) btnZapsatClick(nullptr);
    else bylaKontrolaPredZap = false;
}

bool TFormH90::FormCloseQuery()
{
    if (bF2 || bF9) {
        ui::ShowMessage(QStringLiteral("V knize ") + nazevKnihy2 + QStringLiteral(" probíhá zápis - ukončete !"));
        return false;
    }
    return true;
}

QString TFormH90::OtazkaZrusitRozpracovany(const QString& kniha)
{
    return QStringLiteral("V knize ") + kniha + QStringLiteral(" probíhá zápis !\rZrušit rozpracovaný doklad ?");
}

bool TFormH90::PustitPriKonciProgramu()
{
    if (!bF2 && !bF9) return true;
    if (!ui::Question(OtazkaZrusitRozpracovany(nazevKnihy2))) {
        show();
        raise();
        activateWindow();
        return false;
    }
    TFormH90::btnZrusitClick(nullptr);
    return true;
}

void TFormH90::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery()) e->accept();
    else e->ignore();
}
