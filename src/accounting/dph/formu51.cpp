#include "accounting/dph/formu51.h"
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/dph/formu51_vzory.h"
#include "accounting/dph/priznanixml.h"
#include "accounting/dph/vypocetdph.h"
#include "books/popisknihy.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace {

const char* nazvyZalozek[] = {"Přiznání k DPH", "Záznamní povinnost", "Doklady DPH", "Souhrnné hlášení EU",
                              "Příloha §92a", "Kontrolní hlášení", "Přehled OSS"};

bool koeficient(const QString& pole)
{
    return pole == QLatin1String("R550K") || pole == QLatin1String("R560K");
}

}   // namespace

TFormU51::TFormU51(QWidget* parent) : OknoModulu(parent)
{
    setObjectName(QStringLiteral("FormU51"));
    auto* hl = new QVBoxLayout(this);

    // The top panel: the period and the buttons.
    auto* panel = new QHBoxLayout;
    LabelObdobi = new QLabel(QStringLiteral("Období DPH"), this);
    LabelObdobi->setObjectName(QStringLiteral("LabelObdobi"));
    panel->addWidget(LabelObdobi);
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new QLineEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    for (QLineEdit* e : {DBEdit1, DBEdit2}) {
        e->setMaximumWidth(90);
        e->installEventFilter(this);
        panel->addWidget(e);
    }
    auto tlacitko = [&](const QString& nazev, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(nazev);
        panel->addWidget(b);
        return b;
    };
    btnObdobi = tlacitko(QStringLiteral("btnObdobi"), QStringLiteral("Změnit období"));
    btnVypocet = tlacitko(QStringLiteral("btnVypocet"), QStringLiteral("Výpočet"));
    // The filing and the settlement coefficient wait for a computation.
    btnVystup = tlacitko(QStringLiteral("btnVystup"), QStringLiteral("Výstup dat"));
    btnTisk = tlacitko(QStringLiteral("btnTisk"), QStringLiteral("Tisk"));
    btnVypVyporKoef = tlacitko(QStringLiteral("btnVypVyporKoef"), QStringLiteral("Výpočet vypoř.koef."));
    btnVystup->setEnabled(false);
    btnVypVyporKoef->setEnabled(false);
    CheckBoxDodatecne = new QCheckBox(QStringLiteral("Dodatečné"), this);
    CheckBoxDodatecne->setObjectName(QStringLiteral("CheckBoxDodatecne"));
    panel->addWidget(CheckBoxDodatecne);
    panel->addStretch();
    btnKonec = tlacitko(QStringLiteral("btnKonec"), QStringLiteral("Zavřít knihu"));
    hl->addLayout(panel);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hl->addWidget(PageControl1, 1);

    auto* stav = new QHBoxLayout;
    StatusPanel0 = new QLabel(this);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    stav->addWidget(StatusPanel0);
    stav->addWidget(StatusPanel1, 1);
    hl->addLayout(stav);

    vytvorU004();
    vytvorStranky();

    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnObdobi, &QPushButton::clicked, this, [this] { btnObdobiClick(); });
    connect(btnVystup, &QPushButton::clicked, this, [this] { btnVystupClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    connect(btnVypVyporKoef, &QPushButton::clicked, this, [this] { btnVypVyporKoefClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { deleteLater(); });
    connect(CheckBoxDodatecne, &QCheckBox::clicked, this, [this](bool z) { CheckBoxDodatecneClick(z); });
    connect(DBEdit1, &QLineEdit::returnPressed, this, [this] {
        if (DBEdit2->isEnabled()) DBEdit2->setFocus(); else PageControl1->setFocus();
    });
    connect(DBEdit2, &QLineEdit::returnPressed, this, [this] { PageControl1->setFocus(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { zmenaZalozky(); });
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f8, &QShortcut::activated, this, [this] { btnVypocetClick(); });

    // The VAT year of the open accounting period, and the layouts of that year.
    rokDPH = TU001.Rok;
    try {
        rokDPH = dph::NactiRokDPH(DataModule1->pFIBDBData, TU001.Obdobi, TU001.Rok);
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.NactiRokDPH: ") + e.text());
    }
    NastavSestavyDPH();
    PageControl1->setCurrentIndex(0);
    CheckBoxDodatecne->setChecked(false);
    vypPriznani = false;
    S003 = {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};

    // The proposed period: the month before today in the open year.
    const dph::VychoziObdobi v = dph::VychoziObdobiDPH(programtime::today(), rokDPH, platce());
    nastav(QStringLiteral("DatDPH1"), v.datDPH1);
    nastav(QStringLiteral("DatDPH2"), v.datDPH2);
    nastav(QStringLiteral("ObdobiDPH"), v.obdobiDPH);
    nastav(QStringLiteral("ObdobiDPH2"), v.obdobiDPH);
    // The proposed period is the period in force until another is typed: the
    // filing's period fields follow it from the start.
    nastavZO(v.obdobiDPH);
    nastavObdobiKH(v.obdobiDPH);
    NactiZahlavi();
    zobrazU004();
    btnObdobiClick();
}

TFormU51::~TFormU51() = default;

QChar TFormU51::platce() const
{
    const QString p = TH002.PlatceDPH.str();
    return p.isEmpty() ? QChar(u'M') : p.at(0);
}

QString TFormU51::text(const QString& pole) const
{
    return U004.FieldByName(pole).AsString();
}

void TFormU51::nastav(const QString& pole, const QVariant& v)
{
    U004.NastavPole(pole, v);
}

void TFormU51::vytvorU004() { dph::VytvorU004(U004); }

QLineEdit* TFormU51::novyBox(QWidget* rodic, const QString& pole, int vzor)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QStringLiteral("DBEdit") + pole);
    const QString klic = pole.toUpper();
    boxy_.insert(klic, e);
    vzorBoxu_.insert(e, vzor);
    e->installEventFilter(this);
    const bool castka = dph::PoleRadku().contains(klic);
    if (castka) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(140);
    }
    const int i = U004.fieldIndex(pole);
    if (i >= 0 && U004.fieldDef(i).type == MemFieldType::String && U004.fieldDef(i).size > 0)
        e->setMaxLength(U004.fieldDef(i).size);
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return e;
}

QWidget* TFormU51::strankaHlavicky(int vzor)
{
    auto* obsah = new QWidget;
    auto* f = new QFormLayout(obsah);
    const QStringList druhy = dph::BoxyDruhu(vzor);
    for (const dph::PolozkaHlavicky& h : dph::HlavickaVzoru(vzor)) {
        QLineEdit* e = novyBox(obsah, h.pole, vzor);
        if (druhy.contains(h.pole) || h.pole.startsWith(QLatin1Char('A')) || h.pole == QLatin1String("R201X")) {
            e->setMaxLength(h.pole == QLatin1String("A6") ? 3 : 1);
            e->setMaximumWidth(40);
        }
        if (h.pole == QLatin1String("DatDuvodu") && vzor == 3) {
            auto* l = new QLabel(QStringLiteral("Důvody pro podání dodatečného\ndaňového přiznání zjištěny dne"), obsah);
            f->addRow(l, e);
            dodatecneOvladani_ << l << e;
            continue;
        }
        f->addRow(h.popis, e);
    }
    if (vzor == 3) {
        // The reasons of a supplementary return, shown only while one is prepared.
        auto* radek = new QHBoxLayout;
        QLineEdit* prilohy = novyBox(obsah, QStringLiteral("PocetPriloh"), vzor);
        QLineEdit* listy = novyBox(obsah, QStringLiteral("PocetListu"), vzor);
        auto* lomitko = new QLabel(QStringLiteral("/"), obsah);
        radek->addWidget(prilohy);
        radek->addWidget(lomitko);
        radek->addWidget(listy);
        auto* lPrilohy = new QLabel(QStringLiteral("Počet příloh / listů:"), obsah);
        f->addRow(lPrilohy, radek);
        auto* lDuvod = new QLabel(QStringLiteral("Důvody pro podání dodatečného daňového přiznání"), obsah);
        memoDuvod_ = new QPlainTextEdit(obsah);
        memoDuvod_->setObjectName(QStringLiteral("DBMemoDuvod"));
        memoDuvod_->installEventFilter(this);
        f->addRow(lDuvod);
        f->addRow(memoDuvod_);
        dodatecneOvladani_ << prilohy << listy << lomitko << lPrilohy << lDuvod << memoDuvod_;
    }
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setWidget(obsah);
    return s;
}

QWidget* TFormU51::strankaRadku(int vzor)
{
    auto* obsah = new QWidget;
    auto* g = new QGridLayout(obsah);
    g->addWidget(new QLabel(QStringLiteral("Řádek"), obsah), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Základ daně / hodnota"), obsah), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Daň / odpočet v plné výši"), obsah), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Odpočet v krácené výši"), obsah), 0, 4);
    int r = 1;
    for (const dph::RadekVzoru& radek : dph::RadkyVzoru(vzor)) {
        g->addWidget(new QLabel(radek.cislo, obsah), r, 0);
        auto* popis = new QLabel(radek.popis, obsah);
        popis->setWordWrap(true);
        g->addWidget(popis, r, 1);
        for (const QString& p : radek.pole) {
            // The column of a box: Z and the coefficient first, D second, DK third.
            int sloupec = 2;
            if (p.endsWith(QLatin1String("DK"))) sloupec = 4;
            else if (p.endsWith(QLatin1Char('D'))) sloupec = 3;
            if (radek.pole.size() == 2 && !p.endsWith(QLatin1Char('D')) && !koeficient(p) && radek.pole.indexOf(p) == 1)
                sloupec = 3;   // two bases side by side
            g->addWidget(novyBox(obsah, p, vzor), r, sloupec);
        }
        ++r;
    }
    g->setColumnStretch(1, 1);
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setWidget(obsah);
    return s;
}

QWidget* TFormU51::strankaPodpisu()
{
    auto* obsah = new QWidget;
    auto* f = new QFormLayout(obsah);
    const std::pair<const char*, const char*> pole[] = {{"PrijmPO", "Příjmení"}, {"JmenoPO", "Jméno"},
                                                        {"Postaveni", "Postavení"}, {"Datum", "Datum"},
                                                        {"Sestavil", "Sestavil"}, {"Telefon2", "Telefon"}};
    for (const auto& [p, popis] : pole) f->addRow(QString::fromUtf8(popis), novyBox(obsah, QString::fromLatin1(p), 0));
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setWidget(obsah);
    return s;
}

void TFormU51::vytvorStranky()
{
    auto* priznani = new QWidget;
    auto* l = new QVBoxLayout(priznani);
    PageControl11 = new QTabWidget(priznani);
    PageControl11->setObjectName(QStringLiteral("PageControl11"));
    l->addWidget(PageControl11);
    PageControl1->addTab(priznani, QString::fromUtf8(nazvyZalozek[0]));
    for (int i = 1; i < 7; ++i) {
        QWidget* z = i == 6   ? strankaOSS()
                     : i == 5 ? strankaKH()
                     : i == 4 ? strankaP92()
                     : i == 3 ? strankaSH()
                     : i == 2 ? strankaDokladu()
                              : strankaZaznamu();
        PageControl1->addTab(z, QString::fromUtf8(nazvyZalozek[i]));
    }
    PageControl11->addTab(strankaHlavicky(0), QStringLiteral("A. Oddíl"));
    PageControl11->addTab(strankaRadku(0), QStringLiteral("B. Oddíl"));
    PageControl11->addTab(strankaPodpisu(), QStringLiteral("C. Oddíl"));
    for (int vzor = 1; vzor <= 3; ++vzor) {
        PageControl11->addTab(strankaHlavicky(vzor), QStringLiteral("A. Oddíl (+B)"));
        PageControl11->addTab(strankaRadku(vzor), QStringLiteral("C. Oddíl"));
    }
    UkazDodatecne(false);
}

QLineEdit* TFormU51::box(const QString& pole) const
{
    const int vzor = dph::VzorRoku(rokDPH);
    for (QLineEdit* e : boxy_.values(pole.toUpper()))
        if (vzorBoxu_.value(e) == vzor) return e;
    return nullptr;
}

void TFormU51::NastavSestavyDPH()
{
    const int vzor = dph::VzorRoku(rokDPH);
    static const int prvni[] = {0, 3, 5, 7}, pocet[] = {3, 2, 2, 2};
    for (int i = 0; i < PageControl11->count(); ++i)
        PageControl11->setTabVisible(i, i >= prvni[vzor] && i < prvni[vzor] + pocet[vzor]);
}

void TFormU51::NastavVzor()
{
    static const int prvni[] = {0, 3, 5, 7};
    PageControl11->setCurrentIndex(prvni[dph::VzorRoku(rokDPH)]);
}

void TFormU51::UkazStav1(const QString& txt)
{
    StatusPanel1->setText(txt);
}

void TFormU51::UkazDodatecne(bool ano)
{
    for (QWidget* w : dodatecneOvladani_) w->setVisible(ano);
}

void TFormU51::NactiZahlavi()
{
    auto t = [](const auto& f) { return QString(f.str()); };
    nastav(QStringLiteral("KrajFU"), t(TU001.KrajFU));
    nastav(QStringLiteral("MestoFU"), t(TU001.MestoFU));
    nastav(QStringLiteral("KodFU"), t(TU001.KodFU));
    nastav(QStringLiteral("KodUzPrac"), t(TU001.KodUzPrac));
    nastav(QStringLiteral("DIC"), t(TH002.DIC));
    // The filer's name and street from the firm where the VAT settings name
    // none: a firm whose settings name no natural person files as the legal
    // person it is registered as.
    const bool fyzicka = !PodatelJePravnickaOsoba();
    const QString nazevPO = t(TU001.NazevPO1).trimmed();
    nastav(QStringLiteral("NazevPO1"), !nazevPO.isEmpty() || fyzicka ? nazevPO : t(TH002.Nazev).trimmed());
    nastav(QStringLiteral("NazevPO2"), t(TU001.NazevPO2));
    nastav(QStringLiteral("NazevPO3"), t(TU001.NazevPO3));
    nastav(QStringLiteral("PrijmFO"), t(TU001.PrijmFO));
    nastav(QStringLiteral("JmenoFO"), t(TU001.JmenoFO));
    nastav(QStringLiteral("TitulFO"), t(TU001.TitulFO));
    nastav(QStringLiteral("Misto"), t(TH002.Misto));
    nastav(QStringLiteral("PSC"), t(TH002.PSC).remove(QLatin1Char(' ')));
    const dph::Ulice sidlo = dph::RozdelUlici(t(TH002.Ulice));
    // The settings' address stands once any part of it is typed.
    const bool uliceNastaveni = !(t(TU001.Ulice) + t(TU001.CPop) + t(TU001.COri)).trimmed().isEmpty();
    const QString cPop = uliceNastaveni ? t(TU001.CPop) : sidlo.cisloPopisne;
    const QString cOri = uliceNastaveni ? t(TU001.COri) : sidlo.cisloOrientacni;
    nastav(QStringLiteral("Ulice"), uliceNastaveni ? t(TU001.Ulice) : sidlo.nazev);
    nastav(QStringLiteral("CPop"), cPop);
    nastav(QStringLiteral("COri"), cOri);
    QString cp = cPop;
    if (!cOri.isEmpty()) {
        if (!cp.isEmpty()) cp += QLatin1Char('/');
        cp += cOri;
    }
    nastav(QStringLiteral("CP"), cp);
    nastav(QStringLiteral("Telefon1"), dph::CistyTelefon(t(TH002.Telefon1)));
    nastav(QStringLiteral("Telefax"), dph::CistyTelefon(t(TH002.Telefax)));
    nastav(QStringLiteral("Kraj"), t(TU001.Kraj));
    nastav(QStringLiteral("Stat"), t(TU001.Stat));
    nastav(QStringLiteral("Cinnost1"), t(TU001.Cinnost1));
    nastav(QStringLiteral("Cinnost2"), t(TU001.Cinnost2));
    nastav(QStringLiteral("OKEC"), t(TU001.OKEC));
    nastav(QStringLiteral("PrijmPO"), t(TU001.PrijmPO));
    nastav(QStringLiteral("JmenoPO"), t(TU001.JmenoPO));
    nastav(QStringLiteral("Postaveni"), t(TU001.Postaveni));
    const QString emailU = t(TH002.EmailU).trimmed();
    nastav(QStringLiteral("Email"), emailU.isEmpty() ? t(TH002.AdresaEmail).trimmed() : emailU);
    nastav(QStringLiteral("Sest_Jmeno"), t(TU001.Sest_Jmeno));
    nastav(QStringLiteral("Sest_Prijm"), t(TU001.Sest_Prijm));
    nastav(QStringLiteral("Sest_Tel"), dph::CistyTelefon(t(TU001.Sest_Tel)));
    nastav(QStringLiteral("Sestavil"), t(TU001.Sest_Jmeno).trimmed() + QLatin1Char(' ') + t(TU001.Sest_Prijm).trimmed());
    nastav(QStringLiteral("Telefon2"), t(TU001.Sest_Tel));
    U004.FieldByName(QStringLiteral("R550K")).setAsCurrency(TU001.DPH_Koef);
    if (rokDPH > 2009) {
        const QString typ = t(TU001.Zast_Typ);
        nastav(QStringLiteral("ZastTyp"), typ == QLatin1String("P")   ? QStringLiteral("Právnická osoba")
                                          : typ == QLatin1String("F") ? QStringLiteral("Fyzická osoba")
                                                                      : QString());
        nastav(QStringLiteral("ZastKod"), t(TU001.Zast_Kod));
        nastav(QStringLiteral("ZastJmeno"), t(TU001.Zast_Jmeno));
        nastav(QStringLiteral("ZastPrijmeni"), t(TU001.Zast_Prijm));
        nastav(QStringLiteral("ZastNazev"), t(TU001.Zast_Nazev));
        nastav(QStringLiteral("ZastDatNar"), t(TU001.Zast_DatNar));
        nastav(QStringLiteral("ZastEvCislo"), t(TU001.Zast_EvCislo));
        nastav(QStringLiteral("ZastIC"), t(TU001.Zast_IC));
        QString z1;
        if (!t(TU001.Zast_Jmeno).isEmpty()) z1 = t(TU001.Zast_Jmeno) + QLatin1Char(' ') + t(TU001.Zast_Prijm);
        if (!t(TU001.Zast_Nazev).isEmpty()) {
            if (!z1.isEmpty()) z1 += QStringLiteral(" / ");
            z1 += t(TU001.Zast_Nazev);
        }
        nastav(QStringLiteral("Zastupce1"), z1.left(80));
        QString z2;
        if (typ == QLatin1String("F")) z2 = t(TU001.Zast_DatNar) + QStringLiteral(" / ");
        z2 += t(TU001.Zast_EvCislo);
        if (!t(TU001.Zast_IC).isEmpty()) z2 += QStringLiteral(" / ") + t(TU001.Zast_IC);
        nastav(QStringLiteral("Zastupce2"), z2.left(80));
        nastav(QStringLiteral("OsobaPO"),
               t(TU001.JmenoPO) + QLatin1Char(' ') + t(TU001.PrijmPO) + QStringLiteral(" / ") + t(TU001.Postaveni));
    }
    const bool identifikovana = t(TU001.OsobaIdent) == QLatin1String("X");
    nastav(QStringLiteral("A1"), identifikovana ? QString() : QStringLiteral("X"));
    nastav(QStringLiteral("A2"), identifikovana ? QStringLiteral("X") : QString());
}

dph::Radky TFormU51::radkyU004() const
{
    dph::Radky r;
    for (const QString& p : dph::PoleRadku()) r[p] = U004.FieldByName(p).AsCurrency();
    return r;
}

void TFormU51::zapisRadky(const dph::Radky& r)
{
    for (auto it = r.cbegin(); it != r.cend(); ++it) U004.FieldByName(it.key()).setAsCurrency(it.value());
}

void TFormU51::PrepocetPriznani()
{
    dph::Radky r = radkyU004();
    const bool dodatecne = text(QStringLiteral("P3")) == QLatin1String("X");
    if (rokDPH > 2008) {
        dph::PrepocetPriznani2009(r, dodatecne);
        QString kod = TU001.KodZdObd.str();
        nastav(QStringLiteral("A6"), dph::KodA6(U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), platce(), kod));
        TU001.KodZdObd = kod;
    } else {
        dph::PrepocetPriznani(r, dodatecne);
    }
    zapisRadky(r);
}

void TFormU51::zobrazPole(const QString& pole)
{
    const MemField f = U004.FieldByName(pole);
    for (QLineEdit* e : boxy_.values(pole.toUpper())) {
        QString t;
        if (f.type() == MemFieldType::Currency) {
            if (koeficient(pole.toUpper()))
                t = vzorBoxu_.value(e) == 0 ? format::formatCurrency(QStringLiteral("0.##"), f.AsCurrency())
                                             : format::formatCurrency(QStringLiteral("#0"), f.AsCurrency());
            else
                t = format::formatCurrency(QStringLiteral("#,##0"), f.AsCurrency());
        } else if (f.type() == MemFieldType::Date) {
            t = f.isNull() ? QString() : format::dateToStr(f.AsDate());
        } else if (f.type() == MemFieldType::Integer) {
            t = f.isNull() ? QString() : QString::number(f.AsInteger());
        } else {
            t = f.AsString();
        }
        e->setText(t);
        e->setCursorPosition(0);
    }
}

void TFormU51::zobrazU004()
{
    for (const QString& p : boxy_.uniqueKeys()) zobrazPole(p);
    if (memoDuvod_) memoDuvod_->setPlainText(text(QStringLiteral("Duvod")));
    if (naDatech()) {
        const auto datum = [this](const char* pole) {
            const MemField f = U004.FieldByName(QLatin1String(pole));
            return f.isNull() ? QString() : f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        DBEdit1->setText(datum("DatDPH1"));
        DBEdit2->setText(datum("DatDPH2"));
        return;
    }
    DBEdit1->setText(QString::number(U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger()));
    DBEdit2->setText(QString::number(U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger()));
}

bool TFormU51::naDatech() const
{
    if (vazbaNaData_) return *vazbaNaData_;
    return PageControl1 && PageControl1->currentIndex() == 3 && rokDPH > 2009;
}

void TFormU51::zmenaZalozky()
{
    // A period typed and not yet left when another tab is clicked (the tabs
    // take no focus) is taken as the tab it was typed on binds it.
    QWidget* f = QApplication::focusWidget();
    if ((f == DBEdit1 || f == DBEdit2) && !DBEdit1->isReadOnly() && !vOdchodu_) {
        vOdchodu_ = true;
        vazbaNaData_ = zalozkaNaDatech_;
        DBEdit1Exit(static_cast<QLineEdit*>(f));
        vazbaNaData_.reset();
        vOdchodu_ = false;
    }
    zalozkaNaDatech_ = naDatech();
    zalozkaPred_ = PageControl1->currentIndex();
    LabelObdobi->setText(naDatech() ? QStringLiteral("Datum DPH") : QStringLiteral("Období DPH"));
    DBEdit1->setMaximumWidth(naDatech() ? 110 : 90);
    DBEdit2->setMaximumWidth(naDatech() ? 110 : 90);
    zobrazU004();
    if (PageControl1->currentIndex() == 3) CRDBGrid41->setFocus();
}

void TFormU51::uzamkniObdobi(bool zamek)
{
    DBEdit1->setReadOnly(zamek);
    DBEdit2->setReadOnly(zamek);
}

void TFormU51::nastavZO(int obdobi)
{
    const QString mesic = QString::number(obdobi % 100);
    nastav(QStringLiteral("ZOmesic"), platce() == u'M' ? mesic : QStringLiteral("--"));
    nastav(QStringLiteral("ZOctvrtleti"), platce() == u'Q' ? mesic : QStringLiteral("--"));
    nastav(QStringLiteral("ZOrok"), QString::number(obdobi).left(4));
}

void TFormU51::btnObdobiClick()
{
    btnObdobi->setEnabled(false);
    uzamkniObdobi(false);
    if (isVisible()) DBEdit1->setFocus();
    vypPriznani = false;
    // The shown statement belongs to the period left: it is closed.
    vypKH = false;
    KHC1 = {};
    souctyKH_.clear();
    if (DBGridKH1) zobrazKH();
    // the documents listed and the records are the period's left
    DatDok.Close();
    vypPrehledu = false;
    U078.Close();
    U079.Close();
    U074.Close();
    DatHlas.Close();
    vypHlaseni = false;
    U076.Close();
    U077.Close();
    vypPrilohy92 = false;
    if (EditSHcelkem) EditSHcelkem->clear();
    StatusPanel0->clear();
    btnVystup->setEnabled(false);
    btnVypVyporKoef->setEnabled(false);
    CheckBoxDodatecne->setChecked(false);
}

void TFormU51::DBEdit1Exit(QLineEdit* pole)
{
    if (DBEdit1->isReadOnly()) return;
    if (naDatech()) return DatumHlaseniExit(pole);
    // A period that is no month (or quarter) of a year is refused and the one
    // in force stays.
    const auto obd = dph::PlatneObdobi(pole->text(), platce());
    if (!obd) {
        zobrazU004();
        ui::ShowMessage(QStringLiteral("Chybně zadané období DPH !"));
        return;
    }
    int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    int obdobi2 = U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger();
    if (pole == DBEdit1) {
        obdobi = *obd;
        // the tab the period was typed on, when it is taken as another is shown
        const int zal = vazbaNaData_ ? zalozkaPred_ : PageControl1->currentIndex();
        obdobi2 = (platce() == u'M' && (zal == 3 || zal == 6)) ? obdobi + 2 : obdobi;
    } else {
        obdobi2 = *obd;
    }
    nastav(QStringLiteral("ObdobiDPH"), obdobi);
    nastav(QStringLiteral("ObdobiDPH2"), obdobi2);
    // The VAT dates of the EU summary report follow the period range typed,
    // so that its tab reports the months the return does.
    const auto mesic = [this](int o) { return platce() == u'Q' ? (o % 100) * 3 - 2 : o % 100; };
    const QDate od(obdobi / 100, std::clamp(mesic(obdobi), 1, 12), 1);
    const QDate posledni(obdobi2 / 100, std::clamp(mesic(obdobi2) + (platce() == u'Q' ? 2 : 0), 1, 12), 1);
    nastav(QStringLiteral("DatDPH1"), od);
    nastav(QStringLiteral("DatDPH2"), posledni.addMonths(1).addDays(-1));
    rokDPH = obdobi / 100;
    NastavSestavyDPH();
    btnObdobi->setEnabled(true);
    QString titulek = QStringLiteral("DPH za období - ") + QString::number(obdobi);
    if (obdobi2 != obdobi) titulek += QLatin1Char('-') + QString::number(obdobi2);
    setWindowTitle(titulek);
    S003 = dph::SazbyProObdobi(obdobi, platce());
    nastav(QStringLiteral("P1"), QStringLiteral("X"));
    nastav(QStringLiteral("P2"), QString());
    nastav(QStringLiteral("P3"), QString());
    U004.FieldByName(QStringLiteral("DatDuvodu")).Clear();
    nastavZO(obdobi);
    nastavObdobiKH(obdobi);
    const bool identifikovana = TU001.OsobaIdent.str() == QLatin1String("X");
    nastav(QStringLiteral("A1"), identifikovana ? QString() : QStringLiteral("X"));
    nastav(QStringLiteral("A2"), identifikovana ? QStringLiteral("X") : QString());
    nastav(QStringLiteral("A3"), QString());
    nastav(QStringLiteral("A4"), QString());
    nastav(QStringLiteral("A6"), QString());
    nastav(QStringLiteral("Datum"), programtime::today());
    if (CheckBoxDodatecne->isChecked()) {
        nastav(QStringLiteral("P1"), QString());
        nastav(QStringLiteral("P3"), QStringLiteral("X"));
    }
    // A new period starts from an empty return: the hand-entered lines of the
    // period before do not belong to it.
    dph::Radky r = radkyU004();
    for (const QString& p : dph::PocitaneRadky()) r[p] = Currency();
    r[QStringLiteral("R550K")] = TU001.DPH_Koef;
    zapisRadky(r);
    PrepocetPriznani();
    NastavVzor();
    zobrazU004();
}

void TFormU51::btnVypocetClick()
{
    if (PageControl1->currentIndex() == 5) VypocetKontrHlaseni();
    if (PageControl1->currentIndex() == 3) VypocetHlaseni();
    if (PageControl1->currentIndex() == 4) VypocetPrilohy92a();
    if (PageControl1->currentIndex() == 6) VypocetPrehledOSS();
    if (PageControl1->currentIndex() == 1) {
        const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
        if (rokDPH >= 2009) VypocetPrehledu2009(obdobi, U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger());
        else VypocetPrehledu(QString::number(obdobi));
    }
    if (PageControl1->currentIndex() == 0) {
        const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
        if (rokDPH >= 2009)
            VypocetPriznani2009(obdobi, U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger());
        else
            VypocetPriznani(QString::number(obdobi));
    }
    uzamkniObdobi(true);
}

void TFormU51::VypocetPriznani2009(int obdobi1, int obdobi2)
{
    proved(QStringLiteral("TFormU51.VypocetPriznani2009"),
           [&](dph::TVypocetPriznani& s) { return s.VypocetPriznani2009(obdobi1, obdobi2, rokDPH, S003); },
           rokDPH == 2009 ? 4 : rokDPH == 2010 ? 6 : 8);
}

void TFormU51::VypocetPriznani(const QString& obdobi)
{
    proved(QStringLiteral("TFormU51.VypocetPriznani"),
           [&](dph::TVypocetPriznani& s) { return s.VypocetPriznani(obdobi, S003); }, 1);
}

// Both layouts alike: a supplementary return starts empty, otherwise the
// service computes the sums; they go into the return, which is recomputed and
// shown on the layout page of its year.
void TFormU51::proved(const QString& kde, const std::function<dph::VysledekPriznani(dph::TVypocetPriznani&)>& vypocet,
                      int stranka)
{
    const bool dodatecne = CheckBoxDodatecne->isChecked();
    dph::VysledekPriznani v;
    v.ok = true;
    if (!dodatecne) {
        dph::TVypocetPriznani sluzba(DataModule1->pFIBDBData);
        sluzba.UkazStav = [this](const QString& t) { UkazStav1(t); };
        try {
            v = vypocet(sluzba);
        } catch (const db::DbError& e) {
            // The failure goes to the change log and the program log; the return stays as it was.
            DataModule1->ZapisDenik1(QStringLiteral("U004"), QString(), kde, e.text(), e.sql());
            ZapisLog(kde + QStringLiteral(": ") + e.text());
            UkazStav1(QString());
            ui::ShowMessage(e.text());
            return;
        }
        if (!v.ok) {
            UkazStav1(QString());
            ui::ShowMessage(v.chyba);
            return;
        }
    }
    nastav(QStringLiteral("P1"), dodatecne ? QString() : QStringLiteral("X"));
    nastav(QStringLiteral("P2"), QString());
    nastav(QStringLiteral("P3"), dodatecne ? QStringLiteral("X") : QString());
    dph::Radky r = radkyU004();
    dph::ZapisRadkyPriznani(v.soucty, r, rokDPH);
    zapisRadky(r);
    PrepocetPriznani();
    PageControl11->setCurrentIndex(stranka);
    vypPriznani = true;
    btnVystup->setEnabled(true);
    // the settlement of the year's coefficient belongs to the layout from 2011
    btnVypVyporKoef->setEnabled(rokDPH > 2010);
    UkazStav1(QStringLiteral("Výpočet přiznání DPH proveden !"));
    zobrazU004();
}

void TFormU51::CheckBoxDodatecneClick(bool zaskrtnuto)
{
    if (!zaskrtnuto) return;
    btnVypocetClick();
    if (PageControl1->currentIndex() == 0) ui::ShowMessage(QStringLiteral("Doplňte do prázdné tabulky hodnoty se změnami !"));
}

void TFormU51::DBEdit103Exit()
{
    if (text(QStringLiteral("P1")) != QLatin1String("X")) return;
    nastav(QStringLiteral("P3"), QString());
    U004.FieldByName(QStringLiteral("DatDuvodu")).Clear();
    nastav(QStringLiteral("Duvod"), QString());
    UkazDodatecne(false);
}

void TFormU51::DBEdit104Exit()
{
    if (text(QStringLiteral("P3")) != QLatin1String("X")) return;
    nastav(QStringLiteral("P1"), QString());
    nastav(QStringLiteral("DatDuvodu"), programtime::today());
    UkazDodatecne(true);
    zobrazU004();
    ui::ShowMessage(QStringLiteral("Na konci této strany vyplňte důvody\rpro dodatečné daňové přiznání."));
}

void TFormU51::odchodBoxu(QLineEdit* e)
{
    const QString pole = e->objectName().mid(6);
    const QString klic = pole.toUpper();
    const MemField f = U004.FieldByName(pole);
    const QString t = e->text().trimmed();
    // What cannot be taken is ignored: the box shows the value it had.
    switch (f.type()) {
    case MemFieldType::Currency:
        if (const auto c = dph::CastkaRadku(t)) f.setAsCurrency(*c);
        break;
    case MemFieldType::Integer: {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (t.isEmpty()) f.Clear();
        else if (ok) f.setAsInteger(n);
        break;
    }
    case MemFieldType::Date:
        if (t.isEmpty()) f.Clear();
        else if (const auto d = format::strToDate(t)) f.setAsDate(*d);
        break;
    default:
        f.setAsString(f.def().size == 1 ? t.toUpper() : t);
        break;
    }
    const QStringList druhy = dph::BoxyDruhu(vzorBoxu_.value(e));
    if (klic == druhy.value(0)) DBEdit103Exit();
    if (klic == druhy.value(1)) DBEdit104Exit();
    if (dph::PoleRadku().contains(klic)) PrepocetPriznani();
    zobrazU004();
}

bool TFormU51::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && klavesaZaznamu(o, static_cast<QKeyEvent*>(e))) return true;
    if (CRDBGrid41 && klavesaSH(o, e)) return true;
    if (klavesaP92(o, e)) return true;
    // The boxes take keys by the type of their field: a number or a date that
    // is none is refused when the box is left by Enter or Tab.
    if (e->type() == QEvent::KeyPress) {
        auto* le = qobject_cast<QLineEdit*>(o);
        if (le && vzorBoxu_.contains(le)) {
            const auto* ke = static_cast<QKeyEvent*>(e);
            QChar key;
            if (ke->key() == Qt::Key_Tab) key = QLatin1Char('\t');
            else if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) key = QLatin1Char('\r');
            else if (ke->text().size() == 1 && !(ke->modifiers() & Qt::ControlModifier)) key = ke->text().at(0);
            if (!key.isNull()) {
                const QChar puvodni = key;
                FiltrujPodleTypu(le, U004.FieldByName(le->objectName().mid(6)).type(), key);
                if (key != puvodni && VlozFiltrovanyZnak(le, puvodni, key)) return true;
            }
        }
    }
    // A box is left when the focus moves within the program, not when another
    // program's window or a popup takes it.
    const auto duvod = e->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(e)->reason() : Qt::OtherFocusReason;
    if (e->type() == QEvent::FocusOut && !vOdchodu_ && duvod != Qt::ActiveWindowFocusReason &&
        duvod != Qt::PopupFocusReason) {
        vOdchodu_ = true;
        if (o == DBEdit1 || o == DBEdit2) {
            DBEdit1Exit(static_cast<QLineEdit*>(o));
        } else if (o == memoDuvod_) {
            nastav(QStringLiteral("Duvod"), memoDuvod_->toPlainText());
        } else if (auto* le = qobject_cast<QLineEdit*>(o); le && vzorBoxu_.contains(le)) {
            odchodBoxu(le);
        }
        vOdchodu_ = false;
    }
    if (e->type() == QEvent::MouseButtonDblClick && (o == DBEdit1 || o == DBEdit2)) btnObdobiClick();
    return OknoModulu::eventFilter(o, e);
}

void TFormU51::FormActivate(QObject* sender)
{
    OknoModulu::FormActivate(sender);
    DBEdit1->setFocus();
    NastavVzor();
}

void RegistrujOknoDPH()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormU51"),
        .tabulka = QString(),
        .prikaz = QStringLiteral("mnuDPH"),
        .titulek = QStringLiteral("DPH"),
        .otevri = OtevreniOknaTridy<TFormU51>(),
    });
}
