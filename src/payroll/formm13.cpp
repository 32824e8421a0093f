#include "payroll/formm13.h"
#include "payroll/cislamezd.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace {

QString Tm13(const char* t) { return QString::fromUtf8(t); }

struct Sloupec13 {
    const char* nazev;
    const char* popis;
    bool upravitelny;
};
constexpr Sloupec13 kSloupce13[] = {
    {"DRUHMZD", "Druh mzdy", true}, {"DNYVP", "Dnů", true},        {"HODVP", "Hodin", true},
    {"MNOZPR", "Množství", true},   {"SAZBAMZD", "Sazba", true},   {"KCMZDY", "Kč", false},
};

}   // namespace

const QStringList& TFormM13::Sloupce()
{
    static const QStringList s = [] {
        QStringList v;
        for (const Sloupec13& x : kSloupce13) v << QLatin1String(x.nazev);
        return v;
    }();
    return s;
}

TFormM13::TFormM13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM13"));
    Tabulka = "M140";
    opakujF2 = true;
    zahlaviTisku = Tm13("Pořízení mezd - tiskové sestavy");
    postavStranku();
    // The wage entry prints come with their dialogs: until then F6 has nothing to print.
    btnF6->setEnabled(false);
}

void TFormM13::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlav = new QGroupBox(Tm13("Pracovník"), TabList2);
    auto* fl = new QFormLayout(hlav);
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(hlav);
        e->setObjectName(QLatin1String(jmeno));
        fl->addRow(Tm13(popis), e);
    };
    edit(EditCPracov, "EditCPracov", "Pracovník");
    edit(EditPrijmeni, "EditPrijmeni", "Příjmení");
    edit(EditJmeno, "EditJmeno", "Jméno");
    edit(EditObdobi, "EditObdobi", "Období");
    EditPrijmeni->setReadOnly(true);
    EditJmeno->setReadOnly(true);
    EditObdobi->setReadOnly(true);
    hlavni->addWidget(hlav);
    connect(EditCPracov, &QLineEdit::editingFinished, this, [this] { PracovnikZadan(); });

    GridA13 = new QTableWidget(0, int(std::size(kSloupce13)), TabList2);
    GridA13->setObjectName(QStringLiteral("GridA13"));
    QStringList popisy;
    for (const Sloupec13& x : kSloupce13) popisy << Tm13(x.popis);
    GridA13->setHorizontalHeaderLabels(popisy);
    hlavni->addWidget(GridA13, 1);
    GridA13->installEventFilter(this);
    connect(GridA13, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });

    LabelKalendar = new QLabel(TabList2);
    LabelKalendar->setObjectName(QStringLiteral("LabelKalendar"));
    hlavni->addWidget(LabelKalendar);
    povolEditaci(false);
}

void TFormM13::povolEditaci(bool ano)
{
    EditCPracov->setReadOnly(!ano || bF9);
    GridA13->setEditTriggers(ano ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                       | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

void TFormM13::ukazHlavicku()
{
    EditCPracov->setText(hlavicka_.CPracov > 0 ? QString::number(hlavicka_.CPracov) : QString());
    EditPrijmeni->setText(hlavicka_.Prijmeni);
    EditJmeno->setText(hlavicka_.Jmeno);
    EditObdobi->setText(hlavicka_.Obdobi > 0 ? QString::number(hlavicka_.Obdobi) : QString());
    LabelKalendar->setText(Tm13("Prac.dnů %1   Volných %2   Celkem %3")
                               .arg(hlavicka_.PracDnu)
                               .arg(hlavicka_.Volnych)
                               .arg(hlavicka_.Dnu));
}

void TFormM13::ukazRadek(int r)
{
    const bool plni = plni_;
    plni_ = true;
    const TPolozkaMzdy& p = polozky_[r];
    const QString texty[] = {p.DruhMzd, TextCastkyMezd(p.DnyVP, 2), TextCastkyMezd(p.HodVP, 2), TextCastkyMezd(p.MnozPR, 2),
                             TextCastkyMezd(p.SazbaMzd, 4), TextCastkyMezd(p.KcMzdy, 2)};
    const bool edit = bF2 || bF9;
    for (int c = 0; c < int(std::size(kSloupce13)); ++c) {
        auto* it = GridA13->item(r, c);
        if (!it) {
            it = new QTableWidgetItem;
            GridA13->setItem(r, c, it);
        }
        it->setText(texty[c]);
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (edit && kSloupce13[c].upravitelny) f |= Qt::ItemIsEditable;
        it->setFlags(f);
    }
    plni_ = plni;
}

void TFormM13::ukazRadky()
{
    plni_ = true;
    GridA13->setRowCount(int(polozky_.size()));
    for (int r = 0; r < int(polozky_.size()); ++r) ukazRadek(r);
    plni_ = false;
}

void TFormM13::pridejPrazdnyRadek()
{
    polozky_.emplace_back();
    GridA13->setRowCount(int(polozky_.size()));
    ukazRadek(int(polozky_.size()) - 1);
}

void TFormM13::bunkaZmenena(int r, int c)
{
    if (plni_ || (!bF2 && !bF9) || r < 0 || r >= int(polozky_.size())) return;
    TPolozkaMzdy& p = polozky_[r];
    const QString s = Sloupce()[c];
    const QString t = GridA13->item(r, c) ? GridA13->item(r, c)->text() : QString();
    QString chyba;
    if (s == QLatin1String("DRUHMZD")) {
        p.DruhMzd = t.trimmed().toUpper();
        if (!p.DruhMzd.isEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            if (!PorizeniSluzba::DruhMzdy(tr, p)) {
                chyba = Tm13("Neznámý druh mzdy !");
                p.DruhMzd.clear();
            } else {
                PorizeniSluzba::NastavSazbu(p, hlavicka_);
            }
        }
    } else {
        Currency v;
        if (!CtiCastkuMezd(t, v)) chyba = Tm13("Chybně zadaná hodnota !");
        else if (s == QLatin1String("DNYVP")) p.DnyVP = v;
        else if (s == QLatin1String("HODVP")) p.HodVP = v;
        else if (s == QLatin1String("MNOZPR")) p.MnozPR = v;
        else if (s == QLatin1String("SAZBAMZD")) p.SazbaMzd = v;
    }
    if (chyba.isEmpty() && !p.DruhMzd.isEmpty()) chyba = PorizeniSluzba::Castka(p, hlavicka_);
    ukazRadek(r);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        GridA13->setCurrentCell(r, c);
    }
}

void TFormM13::nactiDoklad(qint64 doklad)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    PorizeniSluzba::NactiDoklad(tr, doklad, hlavicka_, polozky_);
    ukazHlavicku();
    ukazRadky();
}

void TFormM13::PracovnikZadan()
{
    if (!bF2 || EditCPracov->isReadOnly()) return;
    const QString t = EditCPracov->text().trimmed();
    if (t.isEmpty()) return;
    bool ok = false;
    const int c = t.toInt(&ok);
    THlavickaPorizeni h;
    h.Obdobi = hlavicka_.Obdobi;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    if (!ok || !PorizeniSluzba::Pracovnik(tr, c, h)) {
        ui::ShowMessage(Tm13("Pracovník č. ") + t + Tm13(" neexistuje !"));
        EditCPracov->setFocus();
        return;
    }
    PorizeniSluzba::Kalendar(h);
    hlavicka_ = h;
    ukazHlavicku();
    EditCPracov->setReadOnly(true);
    if (polozky_.empty()) pridejPrazdnyRadek();
    GridA13->setFocus();
    GridA13->setCurrentCell(0, 0);
}

bool TFormM13::eventFilter(QObject* o, QEvent* e)
{
    if (o == GridA13 && e->type() == QEvent::KeyPress && (bF2 || bF9) && hlavicka_.CPracov > 0) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down && GridA13->currentRow() == GridA13->rowCount() - 1) {
            pridejPrazdnyRadek();
            GridA13->setCurrentCell(GridA13->rowCount() - 1, 0);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormM13::DetailSetFocus()
{
    if (bF2 || bF9) return;
    const qint64 d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    if (d > 0) nactiDoklad(d);
}

void TFormM13::StartProhlizeni()
{
    povolEditaci(false);
}

void TFormM13::StartPorizeni()
{
    opakujF2 = true;
    if (bF2) {
        hlavicka_ = THlavickaPorizeni{};
        hlavicka_.Obdobi = TM002.ObdobiP;
        PorizeniSluzba::Kalendar(hlavicka_);
        polozky_.clear();
        ukazHlavicku();
        ukazRadky();
        povolEditaci(true);
        EditCPracov->setFocus();
    } else if (bF9) {
        nactiDoklad(pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong());
        povolEditaci(true);
        ukazRadky();
        GridA13->setFocus();
    }
}

void TFormM13::btnOpravitClick(QObject* sender)
{
    const int o = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    if (const QString r = PorizeniSluzba::KontrolaOpravy(o, TM002.ObdobiP); !r.isEmpty()) {
        ui::ShowMessage(r);
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormM13::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    GridA13->setFocus();   // a cell still being typed is committed
    if (hlavicka_.CPracov <= 0) {
        ui::ShowMessage(Tm13("Není zadán pracovník !"));
        EditCPracov->setFocus();
        chybaZap = true;
        return;
    }
    // an empty last line is no item
    while (!polozky_.empty() && polozky_.back().DruhMzd.isEmpty() && polozky_.back().KcMzdy == Currency()
           && polozky_.back().DnyVP == Currency() && polozky_.back().HodVP == Currency())
        polozky_.pop_back();
    ukazRadky();
    if (polozky_.empty()) {
        ui::ShowMessage(Tm13("Nejsou zadány žádné mzdy !"));
        chybaZap = true;
        return;
    }
    QString zprava;
    if (const int r = PorizeniSluzba::Kontrola(polozky_, zprava); r >= 0) {
        ui::ShowMessage(zprava);
        GridA13->setCurrentCell(r, 0);
        chybaZap = true;
    }
}

void TFormM13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.zmena = bF2 ? Tm13("Zápis pořízení mezd") : Tm13("Oprava pořízení mezd");
    u.klice = QString::number(hlavicka_.CPracov);
    u.rutina = QStringLiteral("TFormM13.ZapisData");
    u.zprava = Tm13("Při zápisu došlo k chybě !");
    const THlavickaPorizeni h = hlavicka_;
    const std::vector<TPolozkaMzdy> polozky = polozky_;
    const bool novy = bF2;
    const int cu = TH002.CU;
    u.prace = [h, polozky, novy, cu](TTransakceKnihy& t) { PorizeniSluzba::Zapis(t, h, polozky, novy, cu); };
    klic1 = QString::number(h.Doklad);
    klic2 = QString::number(h.Obdobi);
}

void TFormM13::PripravDataTisk(int, const QString&, bool& konecTisk)
{
    konecTisk = false;
}

void RegistrujPorizeniMezd()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM13"),
        .tabulka = QStringLiteral("M140"),
        .prikaz = QStringLiteral("mnuPorizeniMezd"),
        .titulek = Tm13("Pořízení mezd"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM13>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
