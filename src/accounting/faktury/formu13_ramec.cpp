// The issued-invoice book's answers to its frame: the head buttons (ARES,
// the postal address, the exchange rate, the repricing in the invoice's
// currency, VIES), the corrective-document text, the date colours, Esc in
// the issue date and the page rules.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include "accounting/faktury/formu13.h"
#include "addresses/vypisregistru.h"
#include "accounting/faktury/sluzbafv.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/zapisfv.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "shared/records/ts001.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "documents/ts003.h"

namespace {

QString hodnota(const MemTable& t, const char* pole)
{
    return t.TextPole(QLatin1String(pole)).trimmed();
}

// A double click on the rate loads it, as the button does.
class DvojklikKurzu : public QObject {
public:
    DvojklikKurzu(QObject* rodic, std::function<void()> akce) : QObject(rodic), akce_(std::move(akce)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            akce_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> akce_;
};

} // namespace

void TFormU13::NavazRamec()
{
    TFrameUF3* f = FrameUF3;
    if (!f) return;
    connect(f->CheckBoxOpravnyDD, &QCheckBox::clicked, this, [this] { FrameUF3CheckBoxOpravnyDDClick(); });
    connect(f->btnAres, &QPushButton::clicked, this, [this] { FrameUF3btnAresClick(); });
    connect(f->btnAdr1, &QPushButton::clicked, this, [this] { FrameUF3btnAdr1Click(); });
    connect(f->btnAdr2, &QPushButton::clicked, this, [this] { FrameUF3btnAdr2Click(); });
    connect(f->btnAdr3, &QPushButton::clicked, this, [this] { FrameUF3btnAdr3Click(); });
    connect(f->btnAdr4, &QPushButton::clicked, this, [this] { FrameUF3btnAdr4Click(); });
    // The frame's own repricing runs inside the invoice's handler, with the invoice's currency.
    f->btnB4->disconnect();
    connect(f->btnB4, &QPushButton::clicked, this, [this] { FrameUF3btnB4Click(); });
    connect(f->btnB5, &QPushButton::clicked, this, [this] { FrameUF3btnB5Click(); });
    f->DBEditA16B->installEventFilter(new DvojklikKurzu(f->DBEditA16B, [this] { FrameUF3DBEditA16BDblClick(); }));
    connect(f->btnB1, &QPushButton::clicked, this, [this] { FrameUF3btnB1Click(); });
    connect(f->btnB2, &QPushButton::clicked, this, [this] { FrameUF3btnB2Click(); });
    connect(f->btnB3, &QPushButton::clicked, this, [this] { FrameUF3btnB3Click(); });
    connect(f->btnPrepocetDPH, &QPushButton::clicked, this, [this] { PrepoctiDPHRadku(); });
    connect(f->mnuOdecetZalohy, &QAction::triggered, this, [this] { OdectiZalohu(); });
    connect(f->mnuU224_A2, &QAction::triggered, this, [this] { ImportPolozekCSV(); });
    connect(f, &TFrameUF3::DataSourceA1DataChange, this, [this] { FrameUF3DataSourceA1DataChange(); });
    connect(f->PageControlA1, &QTabWidget::currentChanged, this, [this](int i) { FrameUF3PageControlA1Change(i); });
    f->KlavesaDatumuVystaveni = [this](int key) { return FrameUF3DBEditA01CKeyPress(key); };
    f->PasmoHlavickyExit = [this](const QString& pole) { HlavickaPasmaExit(pole); };
    f->SouctyKZapisu = [this]() -> std::optional<doklad::SouctyHlavy> {
        // The model's sums are the buffer's as long as both are current; then
        // the write's rounding step shows on them.
        if (!radkyFV || !U223.isActive() || U223.IsEmpty()) return std::nullopt;
        const doklad::TDoklad& d = radkyFV->model();
        if (!(d.hlava().soucty == doklad::CtiSoucty(U223))) return std::nullopt;
        return fv::SouctyZapisu(d, TS001.ZaokAut);
    };
    f->PoOdchoduZHlavicky = [this](const QString& pole, Qt::FocusReason duvod) {
        // A click elsewhere goes where the user clicked; Tab or Enter out of the rate goes to the lines.
        if (pole == QLatin1String("KURZ") && duvod != Qt::MouseFocusReason) FrameUF3DBEditA16BExit();
    };
}

bool TFormU13::hlavaOtevrena() const
{
    return (bF2 || bF9) && FrameUF3 && U223.isActive()
           && (!U223.IsEmpty() || U223.state() == MemTable::State::Insert);
}

void TFormU13::FrameUF3CheckBoxOpravnyDDClick()
{
    if (!FrameUF3->CheckBoxOpravnyDD->isChecked() || !hlavaOtevrena()) return;
    const QString stary = U223.FieldByName(QStringLiteral("TEXT1")).AsString();
    if (stary.startsWith(QStringLiteral("Původní"))) return;
    const QString zdroj = f2opravnyDD ? klic1v() : QString();
    if (U223.state() == MemTable::State::Browse) U223.Edit();
    QString novy = stary;
    if (!stary.contains(QStringLiteral("Původní daňový doklad:"))) {
        novy = QStringLiteral("Původní daňový doklad: ") + zdroj + QStringLiteral("\r\n")
               + QStringLiteral("Důvod opravného daňového dokladu: \r\n") + stary;
        U223.FieldByName(QStringLiteral("TEXT1")).setAsString(novy);
        novy = U223.FieldByName(QStringLiteral("TEXT1")).AsString();
    }
    FrameUF3->DBMemoA1->setPlainText(novy);
    FrameUF3->PageControlA1->setCurrentIndex(3);
    ui::ShowMessage(QStringLiteral("Nezapomeňte vyplnit číslo původního daňového dokladu\ra důvod opravného daňového doklad !"));
    FrameUF3->DBMemoA1->setFocus(Qt::OtherFocusReason);
    QTextCursor c = FrameUF3->DBMemoA1->textCursor();
    // The memo keeps its own line breaks: positions are counted in its text.
    const int delka = int(FrameUF3->DBMemoA1->toPlainText().size());
    c.setPosition(f2opravnyDD ? delka : std::min(23, delka));
    FrameUF3->DBMemoA1->setTextCursor(c);
}

// The partner from the business register: name, seat, IDs and the postal
// address taken over into the invoice being entered or corrected.
void TFormU13::FrameUF3btnAresClick()
{
    if (!U223.isActive() || (U223.IsEmpty() && U223.state() != MemTable::State::Insert)) return;
    const QString ico = hodnota(U223, "ICO").trimmed();
    if (ico.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není zadáno IČO subjektu !"));
        return;
    }
    const bool upravy = hlavaOtevrena();
    registr::VypisRegistru v;
    if (!UkazVypisRegistru(this, ico, hodnota(U223, "ZEME"), hodnota(U223, "KODZEME"), upravy, v) || !upravy) return;
    if (U223.state() == MemTable::State::Browse) U223.Edit();
    auto nastav = [&](const char* pole, const QString& h) {
        const MemField f = U223.FieldByName(QLatin1String(pole));
        if (h.isEmpty()) f.Clear();
        else f.setAsString(f.def().size > 0 ? h.left(f.def().size) : h);
    };
    for (const auto& [pole, h] : std::initializer_list<std::pair<const char*, QString>>{
             {"NAZEV", v.Nazev1}, {"NAZEV1", v.Nazev1}, {"NAZEV2", QString()}, {"ULICE", v.Ulice}, {"MISTO", v.Misto},
             {"PSC", v.PSC}, {"ZEME", v.Zeme.trimmed().toUpper()}, {"ICO", v.ICO}, {"DIC", v.DIC}})
        nastav(pole, h);
    adresaDoHlavy({v.Nazev1, QString(), v.Ulice, v.Misto, v.PSC, v.Zeme.trimmed().toUpper()});
}

// "Kontrola VIES": the invoice's DIČ checked, the result into the head being edited.
void TFormU13::FrameUF3btnB1Click()
{
    if (!U223.isActive() || (U223.IsEmpty() && U223.state() != MemTable::State::Insert)) return;
    KontrolaVIESZaznamu(U223, true);
    if (FrameUF3) FrameUF3->UkazHlavickuVse();
}

void TFormU13::adresaDoHlavy(const QStringList& hodnoty)
{
    if (U223.state() == MemTable::State::Browse) U223.Edit();
    for (int i = 0; i < 6; ++i) {
        const MemField f = U223.FieldByName(QLatin1String(fv::kPostovniAdresa[i]));
        const QString v = i < hodnoty.size() ? hodnoty.at(i) : QString();
        if (v.isEmpty()) f.Clear();
        else f.setAsString(v);
    }
    FrameUF3->UkazHlavickuVse();
}

void TFormU13::FrameUF3btnAdr1Click()
{
    if (!hlavaOtevrena()) return;
    QStringList v;
    for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"}) v << hodnota(U223, p);
    adresaDoHlavy(v);
}

// The partner's postal address from the address book; a partner who is not
// there leaves the invoice's address as it is.
void TFormU13::FrameUF3btnAdr2Click()
{
    if (!hlavaOtevrena()) return;
    std::optional<QStringList> adresa;
    try {
        adresa = fv::PostovniAdresaFirmy(DataModule1->pFIBDBData, hodnota(U223, "NAZEV"));
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (adresa) adresaDoHlavy(*adresa);
}

void TFormU13::FrameUF3btnAdr3Click()
{
    if (!hlavaOtevrena()) return;
    QStringList v;
    for (const char* p : {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"}) v << hodnota(U223, p);
    adresaDoHlavy(v);
}

void TFormU13::FrameUF3btnAdr4Click()
{
    if (!hlavaOtevrena()) return;
    adresaDoHlavy({});
    if (QLineEdit* e = FrameUF3->EditPole(QStringLiteral("ADRNAZEV1"))) e->setFocus(Qt::OtherFocusReason);
}

void TFormU13::nactiKurzFaktury(bool tlacitkem)
{
    QLineEdit* e = FrameUF3->DBEditA16B;
    QPalette p = e->palette();
    p.setColor(QPalette::Text, FrameUF3->palette().color(QPalette::WindowText));
    e->setPalette(p);
    if (!hlavaOtevrena() || !FormU01) return;
    QDate datum = U223.FieldByName(QStringLiteral("DATVYST")).isNull() ? QDate()
                                                                       : U223.FieldByName(QStringLiteral("DATVYST")).AsDate();
    if (!datum.isValid()) {
        ui::ShowMessage(QStringLiteral("Není zadáno datum vystavení faktury !"));
        return;
    }
    Currency kurz;
    try {
        FormU01->NactiKurz(datum, hodnota(U223, "MENA"), kurz);
    } catch (const std::exception& ex) {
        ui::ErrorBox(QString::fromUtf8(ex.what()));
        return;
    }
    // No rate to be had leaves the invoice's rate as it is.
    if (kurz > Currency{}) {
        if (U223.state() == MemTable::State::Browse) U223.Edit();
        U223.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
        FrameUF3->PrepoctiKc();
        FrameUF3->UkazHlavickuVse();
        p.setColor(QPalette::Text, Qt::red);
        e->setPalette(p);
    }
    if (tlacitkem && FrameUF3->PageControlA1->currentIndex() == 0) FrameUF3->DBGridA2->setFocus(Qt::OtherFocusReason);
}

void TFormU13::FrameUF3btnB5Click()
{
    nactiKurzFaktury(true);
}

void TFormU13::FrameUF3DBEditA16BDblClick()
{
    nactiKurzFaktury(false);
}

void TFormU13::FrameUF3DBEditA16BExit()
{
    FrameUF3->PageControlA1->setCurrentIndex(0);
    FrameUF3->DBGridA2->setFocus(Qt::OtherFocusReason);
}

// The frame's repricing with the invoice's currency and rate; the dialog may
// change them, and the invoice takes what it ends with.
void TFormU13::FrameUF3btnB4Click()
{
    TS003Rec* s = FrameUF3->S003;
    if (!s || !hlavaOtevrena()) return;
    s->Mena = hodnota(U223, "MENA").left(3);
    if (!U223.FieldByName(QStringLiteral("KURZ")).isNull()) s->Kurz = U223.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    FrameUF3->btnB4Click();
    if (!U223.isActive() || (U223.IsEmpty() && U223.state() != MemTable::State::Insert)) return;
    const QString mena = s->Mena.str().trimmed();
    if (hodnota(U223, "MENA") != mena || U223.FieldByName(QStringLiteral("KURZ")).AsCurrency() != s->Kurz) {
        if (U223.state() == MemTable::State::Browse) U223.Edit();
        U223.FieldByName(QStringLiteral("MENA")).setAsString(mena);
        U223.FieldByName(QStringLiteral("KURZ")).setAsCurrency(s->Kurz);
        FrameUF3->PrepoctiKc();
    }
    FrameUF3->UkazHlavickuVse();
}

void TFormU13::FrameUF3DataSourceA1DataChange()
{
    // The dates' colours follow with the head's displays, once for many changes.
    if (FrameUF3) FrameUF3->naplanujObnovu();
}

bool TFormU13::RozpracovanaFaktura() const
{
    if (!bF2) return false;
    const bool radky = U224.isActive() && (U224.RecordCount() > 0 || U224.state() != MemTable::State::Browse);
    const auto text = [this](const char* p) {
        const QString j = QLatin1String(p);
        return U223.isActive() && !U223.IsEmpty() && U223.hasField(j) && !U223.TextPole(j).trimmed().isEmpty();
    };
    return radky || text("NAZEV") || text("NAZEV1");
}

void TFormU13::btnZrusitClick(QObject* sender)
{
    if (sender && sender == btnZrusit && RozpracovanaFaktura()
        && !ui::Question(QStringLiteral("Zrušit rozpracovaný doklad ?")))
        return;
    TFormH90::btnZrusitClick(sender);
}

// Esc in the issue date of an invoice without lines gives the entry up; with
// lines the frame's own Esc (to the lines) applies.
bool TFormU13::FrameUF3DBEditA01CKeyPress(int key)
{
    if (key != Qt::Key_Escape || !(bF2 || bF9)) return false;
    if (!U224.isActive() || U224.RecordCount() > 0 || U224.state() == MemTable::State::Insert) return false;
    btnZrusitClick();
    return true;
}

void TFormU13::FrameUF3PageControlA1Change(int stranka)
{
    TFrameUF3* f = FrameUF3;
    if (f->DatPol && f->DatPol->isActive()) {
        f->DatPol->Close();
        f->DatPol->Open();
    }
    const bool vstup = bF2 || bF9;
    if (stranka == 0 && vstup) f->NastavDruhVyberu(2);
    if (stranka == 3) {
        f->DBMemoA1->setFocus(Qt::OtherFocusReason);
        if (vstup) f->NastavDruhVyberu(3);
    }
}
