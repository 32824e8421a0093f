#include "production/formv13.h"
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "documents/obchod/sluzbyskladu.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "production/formvd2.h"
#include "production/formvd3.h"
#include "production/objednavkamaterialu.h"
#include "production/vydejmaterialu.h"
#include "production/ukoncenivyroby.h"
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include "production/tv001.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "production/kusovnik.h"
#include "production/sluzbakusovniku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString txtP13(const char* t) { return QString::fromUtf8(t); }

// The columns of the lines and of the clipboard.
enum SloupecPrikazu { pSkup, pCislo, pNazev, pPopis, pMJ, pMnoz, pMnozVyd, pMnozObj, PocetSloupcuPrikazu };

QString bunkaP(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

void bunkaNastav(QTableWidget* g, int r, int c, const QString& t, bool upravitelna)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    QTableWidgetItem* i = g->item(r, c);
    i->setText(t);
    i->setFlags(upravitelna ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
}

QDate datumP(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

QString textMn(Currency c) { return c.toString(4, QLatin1Char(',')); }

const char* const kPolePrikazu[][2] = {
    {"CISLOVP", "Výrobní příkaz číslo"}, {"NAZEV", "Název"},        {"POPIS", "Popis"},
    {"ZAKAZKA", "Zakázka"},              {"MNOZSTVI", "Množství"},  {"MJ", "MJ"},
    {"CENA", "Cena"},                    {"MENA", "Měna"},          {"KURZ", "Kurz"},
    {"TERMIN", "Termín dokončení"},      {"DATZARDOV", "Zařazení do výroby"}, {"DATUMUKON", "Ukončení výroby"}};

} // namespace

void OtevriVyrobniPrikazy(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV13>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV13::TFormV13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV13"));
    Tabulka = "V046";
    postavDetail();
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    QWidget* rodic = Panel2 ? static_cast<QWidget*>(Panel2) : TabList1;
    auto prikaz = [&](const char* jmeno, const char* text, const char* tip) {
        QPushButton* b = ui::Tlacitko(rodic, l, QLatin1String(jmeno), txtP13(text));
        b->setToolTip(txtP13(tip));
        return b;
    };
    auto pozdeji = [&](const char* jmeno, const char* text, const char* tip) {
        return ui::TlacitkoPozdeji(rodic, l, QLatin1String(jmeno), txtP13(text), txtP13(tip));
    };
    btnUkonceni = prikaz("btnUkonceni", "Ukonč. výroby",
                         "Ukončení výroby označených výrobních příkazů, příkazů ze souboru nebo aktuálního příkazu");
    connect(btnUkonceni, &QPushButton::clicked, this, [this] { btnUkonceniClick(); });
    btnVydej = prikaz("btnVydej", "Výdej materiálu", "Výdej materiálu aktuálního nebo označených výrobních příkazů do výroby");
    connect(btnVydej, &QPushButton::clicked, this, [this] { btnVydejClick(); });
    btnObjednavka = prikaz("btnObjednavka", "Objednávka mat.", "Objednávka chybějícího materiálu aktuálního nebo označených výrobních příkazů");
    connect(btnObjednavka, &QPushButton::clicked, this, [this] { btnObjednavkaClick(); });
    btnVyrPodklad = pozdeji("btnVyrPodklad", "Výrobní podklad", "Výrobní podklad přijde s rozpisy materiálu na výrobu.");
    btnMaterial = pozdeji("btnMaterial", "Materiál na výrobu", "Materiál na výrobu přijde se seznamy materiálu skupin.");
    btnV801 = pozdeji("btnV801", "Načíst V801", "Načtení z přípravy výroby přijde s importem kusovníků.");
    btnV802 = pozdeji("btnV802", "Načíst V802", "Načtení z přípravy výroby přijde s importem kusovníků.");
    if (btnF6) {
        btnF6->setEnabled(false);
        btnF6->setToolTip(txtP13("Tisky výrobních příkazů a jejich rozbory přijdou s výdejem materiálu a rozbory výroby."));
    }
}

TFormV13::~TFormV13() = default;

void TFormV13::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int i = 0;
    for (const auto& [sloupec, titulek] : kPolePrikazu) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec));
        pole.insert(QLatin1String(sloupec), e);
        auto* lb = new QLabel(txtP13(titulek), TabList2);
        lb->setBuddy(e);
        g->addWidget(lb, i / 3, (i % 3) * 2);
        g->addWidget(e, i / 3, (i % 3) * 2 + 1);
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(e, &QLineEdit::editingFinished, this, [this, e, s = QString::fromLatin1(sloupec)] {
            if (zobrazuji_ || !upravy()) return;
            if (naVstupu_.value(e) == e->text()) return;
            naVstupu_.insert(e, e->text());
            zmenaPole(s);
            zalogujHlavicku();
        });
        ++i;
    }
    btnF9a = new QPushButton(QStringLiteral("F9"), TabList2);
    btnF9a->setObjectName(QStringLiteral("btnF9a"));
    btnF9a->setFocusPolicy(Qt::NoFocus);
    btnF9a->setToolTip(txtP13("Oprava data ukončení výroby"));
    btnF9a->hide();
    g->addWidget(btnF9a, 3, 6);
    connect(btnF9a, &QPushButton::clicked, this, [this] { btnF9aClick(); });
    LabelNazevZak = new QLabel(TabList2);
    LabelNazevZak->setObjectName(QStringLiteral("LabelNazevZak"));
    LabelCenaKc = new QLabel(TabList2);
    LabelCenaKc->setObjectName(QStringLiteral("LabelCenaKc"));
    g->addWidget(new QLabel(txtP13("Název zakázky"), TabList2), 4, 0);
    g->addWidget(LabelNazevZak, 4, 1, 1, 3);
    g->addWidget(new QLabel(txtP13("Cena v Kč"), TabList2), 4, 4);
    g->addWidget(LabelCenaKc, 4, 5);
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoPoznamka->setMaximumHeight(60);
    MemoPoznamka->installEventFilter(this);
    g->addWidget(new QLabel(txtP13("Poznámka"), TabList2), 5, 0);
    g->addWidget(MemoPoznamka, 5, 1, 1, 5);

    Zalozky = new QTabWidget(TabList2);
    Zalozky->setObjectName(QStringLiteral("Zalozky"));
    obal->addWidget(Zalozky, 1);
    auto mrizka = [&](const char* jmeno) {
        auto* m = new QTableWidget(0, PocetSloupcuPrikazu, Zalozky);
        m->setObjectName(QLatin1String(jmeno));
        m->setHorizontalHeaderLabels({txtP13("Skupina"), txtP13("Číslo položky"), txtP13("Název"), txtP13("Popis"), txtP13("MJ"),
                                      txtP13("Množství na 1 ks"), txtP13("Vydáno"), txtP13("Objednáno")});
        m->horizontalHeader()->setStretchLastSection(true);
        m->installEventFilter(this);
        return m;
    };
    GridRadky = mrizka("GridRadky");
    Zalozky->addTab(GridRadky, txtP13("Položky"));
    auto* strana = new QWidget(Zalozky);
    auto* sl = new QVBoxLayout(strana);
    auto* radek = new QHBoxLayout;
    sl->addLayout(radek);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtP13(text), strana);
        b->setObjectName(QLatin1String(jmeno));
        b->setFocusPolicy(Qt::NoFocus);
        radek->addWidget(b);
        return b;
    };
    btnDopln = tlacitko("btnDopln", "Doplň položky");
    btnKopirovat = tlacitko("btnKopirovat", "Kopírovat");
    btnVlozit = tlacitko("btnVlozit", "Vložit");
    btnZamena = tlacitko("btnZamena", "Záměna");
    btnPrepocet = tlacitko("btnPrepocet", "Přepočet");
    btnZamena->setToolTip(txtP13("Záměna položky aktuálního řádku za jinou skladovou položku"));
    btnPrepocet->setToolTip(txtP13("Položky podle kusovníku výrobku do zásobníku"));
    btnZamena->setEnabled(false);
    btnPrepocet->setEnabled(false);
    btnDopln->setEnabled(false);
    connect(btnZamena, &QPushButton::clicked, this, [this] { btnZamenaClick(); });
    connect(btnPrepocet, &QPushButton::clicked, this, [this] { btnPrepocetClick(); });
    CheckPolotovar = new QCheckBox(txtP13("Vložit polotovar"), strana);
    CheckPolotovar->setObjectName(QStringLiteral("CheckPolotovar"));
    radek->addWidget(CheckPolotovar);
    radek->addWidget(new QLabel(txtP13("Zkopírováno z položky:"), strana));
    LabelZkopirovano = new QLabel(strana);
    LabelZkopirovano->setObjectName(QStringLiteral("LabelZkopirovano"));
    radek->addWidget(LabelZkopirovano);
    radek->addWidget(new QLabel(txtP13("Skupina položek:"), strana));
    LabelSkupina = new QLabel(strana);
    LabelSkupina->setObjectName(QStringLiteral("LabelSkupina"));
    radek->addWidget(LabelSkupina);
    radek->addStretch();
    GridZasobnik = mrizka("GridZasobnik");
    GridZasobnik->setColumnHidden(pMnozVyd, true);
    GridZasobnik->setColumnHidden(pMnozObj, true);
    sl->addWidget(GridZasobnik, 1);
    Zalozky->addTab(strana, txtP13("Zásobník"));
    GridZmeny = new QTableWidget(0, 2, Zalozky);
    GridZmeny->setObjectName(QStringLiteral("GridZmeny"));
    GridZmeny->setHorizontalHeaderLabels({txtP13("Datum"), txtP13("Text změny")});
    GridZmeny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridZmeny->horizontalHeader()->setStretchLastSection(true);
    Zalozky->addTab(GridZmeny, txtP13("Změny"));
    connect(btnDopln, &QPushButton::clicked, this, [this] { btnDoplnClick(); });
    connect(btnKopirovat, &QPushButton::clicked, this, [this] { btnKopirovatClick(); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { btnVlozitClick(); });
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!zobrazuji_ && upravy()) zmenaRadku(it->row(), it->column());
    });
    // reaching a line remembers its quantity and group: the changes are told against them
    connect(GridRadky, &QTableWidget::currentCellChanged, this, [this](int r, int, int predchozi, int) {
        if (r != predchozi) zapamatujRadek(r);
    });
    connect(GridZasobnik, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!zobrazuji_) zmenaZasobniku(it->row(), it->column());
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !upravy()) nactiPrikaz();
    });
}

QString TFormV13::aktualniPrikaz() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return {};
    return pFIBDataSet1->FieldText(QStringLiteral("CISLOVP")).trimmed();
}

void TFormV13::nactiPrikaz()
{
    prikaz_ = {};
    const QString c = aktualniPrikaz();
    if (!c.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (std::optional<Prikaz> p = prikazy::NactiPrikaz(tr, c)) prikaz_ = *p;
    }
    zobrazHlavicku();
    zobrazRadky();
}

void TFormV13::zobrazHlavicku()
{
    zobrazuji_ = true;
    const Prikaz& p = prikaz_;
    auto dat = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const QHash<QString, QString> t = {{"CISLOVP", p.cisloVP},
                                       {"NAZEV", p.nazev},
                                       {"POPIS", p.popis},
                                       {"ZAKAZKA", p.zakazka > 0 ? QString::number(p.zakazka) : QString()},
                                       {"MNOZSTVI", kusovniky::TextMnozstvi(p.mnozstvi)},
                                       {"MJ", p.mj},
                                       {"CENA", p.cena.toString(2, QLatin1Char(','))},
                                       {"MENA", p.mena},
                                       {"KURZ", kusovniky::TextMnozstvi(p.kurz)},
                                       {"TERMIN", dat(p.termin)},
                                       {"DATZARDOV", dat(p.datZarDov)},
                                       {"DATUMUKON", dat(p.datumUkon)}};
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        it.value()->setText(t.value(it.key()));
        naVstupu_.insert(it.value(), it.value()->text());
    }
    MemoPoznamka->setPlainText(p.poznamka);
    LabelNazevZak->setText(p.nazevZak);
    LabelCenaKc->setText(prikazy::CenaKc(p).toString(2, QLatin1Char(',')));
    // the lines hold the material of one product, not of the whole order
    const QString naKus = txtP13("Množství na 1 %1").arg(p.mj.trimmed().isEmpty() ? txtP13("ks") : p.mj.trimmed());
    for (QTableWidget* m : {GridRadky, GridZasobnik})
        if (m && m->horizontalHeaderItem(5)) m->horizontalHeaderItem(5)->setText(naKus);
    zobrazuji_ = false;
    nastavPristup();
}

void TFormV13::nastavPristup()
{
    const bool u = upravy();
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        const QString& n = it.key();
        // the product's texts come from its item; the completion comes with the completion of production
        const bool pevne = n == u"NAZEV" || n == u"POPIS" || n == u"MJ" || (n == u"CISLOVP" && !bF2)
                           || (n == u"DATUMUKON" && !(bF9 && oprava_ != prikazy::OpravaUkonceni::Zadna));
        it.value()->setReadOnly(!u || pevne);
    }
    MemoPoznamka->setReadOnly(!u);
    GridRadky->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    btnVlozit->setEnabled(!zasobnik_.empty());
    btnDopln->setEnabled(u && !doplnovani_);
    btnZamena->setEnabled(u && !doplnovani_);
    btnPrepocet->setEnabled(u && !doplnovani_);
    // a completed order's date is corrected through "F9" while it is edited
    btnF9a->setVisible(bF9 && puvodniUkonceni_.isValid());
}

void TFormV13::zobrazRadky()
{
    zobrazuji_ = true;
    const bool u = upravy();
    GridRadky->setRowCount(int(prikaz_.radky.size()));
    for (int r = 0; r < int(prikaz_.radky.size()); ++r) {
        const RadekPrikazu& x = prikaz_.radky[size_t(r)];
        bunkaNastav(GridRadky, r, pSkup, x.skup, u);
        bunkaNastav(GridRadky, r, pCislo, x.cislo, false);
        bunkaNastav(GridRadky, r, pNazev, x.nazev, false);
        bunkaNastav(GridRadky, r, pPopis, x.popis, false);
        bunkaNastav(GridRadky, r, pMJ, x.mj, false);
        bunkaNastav(GridRadky, r, pMnoz, textMn(x.mnoz), u);
        bunkaNastav(GridRadky, r, pMnozVyd, textMn(x.mnozVyd), false);
        // a quantity already issued stands out in blue
        GridRadky->item(r, pMnozVyd)->setForeground(x.mnozVyd != Currency() ? QBrush(Qt::blue) : QBrush());
        bunkaNastav(GridRadky, r, pMnozObj, textMn(x.mnozObj), false);
    }
    zobrazuji_ = false;
}

void TFormV13::zobrazZasobnik()
{
    zobrazuji_ = true;
    GridZasobnik->setRowCount(int(zasobnik_.size()));
    for (int r = 0; r < int(zasobnik_.size()); ++r) {
        const RadekPrikazu& x = zasobnik_[size_t(r)];
        const QString t[] = {x.skup, x.cislo, x.nazev, x.popis, x.mj, textMn(x.mnoz), QString(), QString()};
        for (int c = 0; c < PocetSloupcuPrikazu; ++c) bunkaNastav(GridZasobnik, r, c, t[c], true);
    }
    LabelSkupina->setText(zpusVlozit_);
    zobrazuji_ = false;
    btnVlozit->setEnabled(!zasobnik_.empty());
}

void TFormV13::zobrazZmeny()
{
    GridZmeny->setRowCount(int(zmeny_.size()));
    for (int r = 0; r < int(zmeny_.size()); ++r) {
        GridZmeny->setItem(r, 0, new QTableWidgetItem(programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        GridZmeny->setItem(r, 1, new QTableWidgetItem(zmeny_[r]));
    }
}

void TFormV13::pridejZmenu(const QString& text)
{
    zmeny_ << text.left(100);
    zobrazZmeny();
}

void TFormV13::zalogujHlavicku()
{
    if (!bF9) return;
    prikaz_.poznamka = MemoPoznamka->toPlainText();
    auto ted = prikazy::PoleHlavicky(prikaz_);
    for (const QString& t : prikazy::TextyOpravHlavicky(hlavickaLogu_, ted)) pridejZmenu(t);
    hlavickaLogu_ = std::move(ted);
}

void TFormV13::prepoctiCenuKc() { LabelCenaKc->setText(prikazy::CenaKc(prikaz_).toString(2, QLatin1Char(','))); }

void TFormV13::zmenaPole(const QString& sloupec)
{
    QLineEdit* e = pole.value(sloupec);
    const QString t = e->text().trimmed();
    auto chyba = [&](const QString& zprava, const QString& zpet) {
        ui::ShowMessage(zprava);
        zobrazuji_ = true;
        e->setText(zpet);
        naVstupu_.insert(e, zpet);
        zobrazuji_ = false;
        e->setFocus();
    };
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    if (sloupec == u"CISLOVP") {
        QString cislo = t.toUpper();
        if (cislo.size() > 15) return chyba(txtP13("Číslo výrobního příkazu „%1“ je delší než 15 znaků !").arg(cislo.left(20)), QString());
        if (cislo.isEmpty()) return;
        auto existuje = [&](const QString& c) {
            if (!prikazy::ExistujePrikaz(tr, c)) return false;
            chyba(txtP13("Výrobní příkaz %1 je již v knize zapsán !").arg(c), QString());
            return true;
        };
        if (existuje(cislo)) return;
        std::optional<prikazy::Vyrobek> v = prikazy::NactiVyrobek(tr, cislo);
        if (!v) {
            const TVybranaHodnota h = VyberHodnotu(cislo, QStringLiteral("CISLO"), QStringLiteral("S010"),
                                                   prikazy::DotazPolozek(QStringLiteral("CISLO"), false), false, {{QStringLiteral("S"), cislo}});
            if (!h.prijato || h.radek.isEmpty()) return chyba(txtP13("Položka %1 není ve skladových položkách !").arg(cislo), QString());
            cislo = h.radek.value(QStringLiteral("CISLO")).toString().trimmed();
            if (existuje(cislo)) return;
            v = prikazy::NactiVyrobek(tr, cislo);
            if (!v) return chyba(txtP13("Položka %1 není ve skladových položkách !").arg(cislo), QString());
        }
        prikaz_.cisloVP = v->cislo;
        prikaz_.nazev = v->nazev;
        prikaz_.popis = v->popis;
        prikaz_.mj = v->mj;
        prikaz_.cena = v->pcena;
        if (prikaz_.radky.empty()) {
            zpusVlozit_ = QStringLiteral("*");
            TDataVyroby data(tr);
            QString zprava;
            prikaz_.radky = prikazy::RadkyZKusovniku(data, prikaz_.cisloVP, prikaz_.mnozstvi, &zprava);
            if (!zprava.isEmpty()) ui::ShowMessage(zprava);
            else if (prikaz_.radky.empty()) ui::ShowMessage(txtP13("K položce %1 nebyl nalezen rozpis materiálu !").arg(prikaz_.cisloVP));
            pridejZmenu(txtP13("Zápis položek (%1) podle kusovníku").arg(prikaz_.radky.size()));
            zobrazRadky();
        }
        // a domestic product is priced in crowns
        if (prikaz_.cisloVP.startsWith(QLatin1String("TUZ"))) {
            prikaz_.mena = QStringLiteral("CZK");
            prikaz_.kurz = Currency::fromInt(1);
        }
        zobrazHlavicku();
        if (QLineEdit* dalsi = pole.value(QStringLiteral("TERMIN"))) dalsi->setFocus();
    } else if (sloupec == u"ZAKAZKA") {
        bool ok = false;
        const qint64 z = t.toLongLong(&ok);
        if (t.isEmpty()) {
            prikaz_.zakazka = 0;
            prikaz_.nazevZak.clear();
        } else if (!ok || z <= 0 || t.size() > 10) {
            return chyba(txtP13("Zakázka „%1“ není číslo zakázky !").arg(t.left(20)), prikaz_.zakazka > 0 ? QString::number(prikaz_.zakazka) : QString());
        } else {
            // an open job is found or chosen in the job list; one not there stays as typed and is refused at the write
            const TVybranaHodnota h = VyberHodnotu(QString::number(z), QStringLiteral("ZAKAZKA"), QStringLiteral("V021"),
                                                   prikazy::DotazZakazek(), false);
            const qint64 vybrana = h.prijato ? h.radek.value(QStringLiteral("ZAKAZKA"), h.hodnota).toLongLong() : 0;
            prikaz_.zakazka = vybrana > 0 ? vybrana : z;
            prikaz_.nazevZak = prikazy::NazevZakazky(tr, prikaz_.zakazka).value_or(QString());
            zobrazuji_ = true;
            e->setText(QString::number(prikaz_.zakazka));
            naVstupu_.insert(e, e->text());
            zobrazuji_ = false;
        }
        LabelNazevZak->setText(prikaz_.nazevZak);
    } else if (sloupec == u"MNOZSTVI" || sloupec == u"CENA" || sloupec == u"KURZ") {
        const std::optional<Currency> c = kusovniky::MnozstviZTextu(t);
        Currency& cil = sloupec == u"MNOZSTVI" ? prikaz_.mnozstvi : sloupec == u"CENA" ? prikaz_.cena : prikaz_.kurz;
        if (!c || *c < Currency())
            return chyba(txtP13("„%1“ není kladné číslo !").arg(t.left(20)), kusovniky::TextMnozstvi(cil));
        cil = *c;
        prepoctiCenuKc();
    } else if (sloupec == u"MENA") {
        QString m = t.toUpper();
        if (m.size() > 3) return chyba(txtP13("Měna „%1“ není kód měny !").arg(t.left(20)), prikaz_.mena);
        if (!m.isEmpty()) {
            // the currency found or chosen in the currency list; a pick given up keeps the order's currency
            const TVybranaHodnota h = VyberHodnotu(m, QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false);
            m = h.prijato ? h.hodnota.trimmed().toUpper().left(3) : prikaz_.mena;
        }
        prikaz_.mena = m;
        naVstupu_.insert(e, m);
        zobrazuji_ = true;
        e->setText(m);
        if (m == u"EUR" && prikaz_.kurz == Currency::fromInt(1)) {
            prikaz_.kurz = prikazy::KurzMeny(tr, m);
            pole.value(QStringLiteral("KURZ"))->setText(kusovniky::TextMnozstvi(prikaz_.kurz));
        }
        zobrazuji_ = false;
        prepoctiCenuKc();
    } else if (sloupec == u"TERMIN" || sloupec == u"DATZARDOV" || sloupec == u"DATUMUKON") {
        const QDate d = datumP(t);
        if (!t.isEmpty() && !d.isValid()) return chyba(txtP13("„%1“ není datum !").arg(t.left(20)), QString());
        (sloupec == u"TERMIN" ? prikaz_.termin : sloupec == u"DATZARDOV" ? prikaz_.datZarDov : prikaz_.datumUkon) = d;
    }
}

void TFormV13::zmenaRadku(int r, int c)
{
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    RadekPrikazu& x = prikaz_.radky[size_t(r)];
    const QString t = bunkaP(GridRadky, r, c);
    auto vrat = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        zobrazRadky();
    };
    if (prichod_.radek != r) zapamatujRadek(r);
    if (c == pMnoz) {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m || *m < Currency()) return vrat(txtP13("„%1“ není množství !").arg(t.left(20)));
        if (*m == x.mnoz) return;
        x.mnoz = *m;
        // told against the quantity the line had when it was reached; back to it tells nothing
        if (x.mnoz != prichod_.mnoz) pridejZmenu(prikazy::TextOpravyMnozstvi(x, prichod_.mnoz));
    } else if (c == pSkup) {
        const QString s = t.toUpper();
        if (s.size() > 1 || (!s.isEmpty() && !prikazy::Skupiny.contains(s)))
            return vrat(txtP13("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
        if (s == x.skup) return;
        x.skup = s;
        if (x.skup != prichod_.skup) pridejZmenu(prikazy::TextOpravySkupiny(x, prichod_.skup));
    }
    zobrazRadky();
}

void TFormV13::zapamatujRadek(int r)
{
    prichod_ = {};
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    prichod_ = {r, prikaz_.radky[size_t(r)].mnoz, prikaz_.radky[size_t(r)].skup};
}

void TFormV13::btnF9aClick()
{
    if (!bF9 || !puvodniUkonceni_.isValid()) return;
    prikazy::PrijataVyroba v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = prikazy::PrijateVyroby(tr, prikaz_.cisloVP);
    }
    QLineEdit* e = pole.value(QStringLiteral("DATUMUKON"));
    if (v.pocet == 0) {
        oprava_ = prikazy::OpravaUkonceni::Datum;
    } else {
        if (!ui::Question(txtP13("Výrobek již byl naskladněn !\rOpravdu chcete změnit datum ukončení ?"))) return;
        prikaz_.datumUkon = {};
        zobrazuji_ = true;
        e->clear();
        naVstupu_.insert(e, QString());
        zobrazuji_ = false;
        ui::ShowMessage(txtP13("Nezapomeňte opravit naskladnění výrobku - doklad %1 !").arg(v.doklad));
        oprava_ = prikazy::OpravaUkonceni::PoPrijmu;
        zalogujHlavicku();
    }
    nastavPristup();
    e->setFocus();
}

void TFormV13::btnPrepocetClick()
{
    if (!upravy() || prikaz_.cisloVP.isEmpty()) return;
    std::vector<RadekPrikazu> rozpis;
    QString zprava;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        rozpis = prikazy::RadkyZKusovniku(data, prikaz_.cisloVP, Currency::fromInt(1), &zprava);
    }
    if (!zprava.isEmpty()) return ui::ShowMessage(zprava);
    // a product without a bill leaves the clipboard as it was
    if (!rozpis.empty()) zasobnik_ = rozpis;
    zpusVlozit_ = QStringLiteral("0");
    zobrazZasobnik();
    LabelZkopirovano->setText(prikaz_.cisloVP);
    LabelSkupina->setText(txtP13("rozpis kusovníku"));
    Zalozky->setCurrentIndex(1);
}

void TFormV13::btnZamenaClick()
{
    if (!upravy() || Zalozky->currentIndex() != 0) return;
    const int r = GridRadky->currentRow();
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    const TVybranaHodnota h = VyberHodnotu(QString(), QStringLiteral("CISLO"), QStringLiteral("S010"),
                                           prikazy::DotazPolozekDruhu(QStringLiteral("1")), true);
    if (!h.prijato || h.radek.isEmpty()) return;
    RadekPrikazu& x = prikaz_.radky[size_t(r)];
    auto v = [&](const char* n) { return h.radek.value(QLatin1String(n)).toString().trimmed(); };
    const QString stare = x.cislo;
    x.cislo = v("CISLO");
    x.nazev = v("NAZEV");
    x.popis = v("POPIS");
    x.mj = v("MJ");
    x.skup = v("STAT2").left(1).toUpper();
    pridejZmenu(txtP13("Záměna položky: %1 -> %2").arg(stare, x.cislo));
    zobrazRadky();
    GridRadky->setCurrentCell(r, pMnoz);
}

void TFormV13::zmenaZasobniku(int r, int c)
{
    if (r < 0 || r >= int(zasobnik_.size())) return;
    RadekPrikazu& x = zasobnik_[size_t(r)];
    const QString t = bunkaP(GridZasobnik, r, c);
    if (c == pCislo || c == pNazev || c == pPopis) {
        if (!t.isEmpty()) vyberDoZasobniku(r, c);
        return;
    }
    if (c == pMnoz) {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m || *m < Currency()) {
            ui::ShowMessage(txtP13("„%1“ není množství !").arg(t.left(20)));
            return zobrazZasobnik();
        }
        x.mnoz = *m;
    } else if (c == pSkup) {
        const QString s = t.toUpper();
        if (s.size() > 1 || (!s.isEmpty() && !prikazy::Skupiny.contains(s))) {
            ui::ShowMessage(txtP13("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
            return zobrazZasobnik();
        }
        x.skup = s;
    } else if (c == pMJ) x.mj = t.left(3);
    // the last row filled: a new one below
    if (r == int(zasobnik_.size()) - 1 && !x.cislo.isEmpty()) {
        zasobnik_.push_back({});
        zobrazZasobnik();
    }
}

void TFormV13::vyberDoZasobniku(int r, int c)
{
    QString text = bunkaP(GridZasobnik, r, c).toUpper();
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = c == pNazev ? QStringLiteral("NAZEV") : c == pPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (text.isEmpty() || text.size() > (podle == u"POPIS" ? 40 : 15)) return zobrazZasobnik();
    const bool polotovar = CheckPolotovar->isChecked();
    const TVybranaHodnota h = VyberHodnotu(text, podle, QStringLiteral("S010"),
                                           prikazy::DotazPolozek(podle, uvnitr, polotovar ? QStringLiteral("2") : QStringLiteral("1")),
                                           false, {{QStringLiteral("S"), text}});
    if (!h.prijato || h.radek.isEmpty()) return zobrazZasobnik();
    auto v = [&](const char* n) { return h.radek.value(QLatin1String(n)).toString().trimmed(); };
    if (polotovar) {
        const QString cislo = v("CISLO");
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DialogPolotovar"));
        d.setWindowTitle(txtP13("Vkládání polotovaru ") + cislo);
        d.setLabelText(txtP13("Zadej množství"));
        if (SpustDialog(d) != QDialog::Accepted) return zobrazZasobnik();
        const Currency mnoz = kusovniky::MnozstviZTextu(d.textValue()).value_or(Currency());
        if (mnoz <= Currency()) return zobrazZasobnik();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        QString zprava;
        const std::vector<RadekPrikazu> rozpis = prikazy::RadkyZKusovniku(data, cislo, mnoz, &zprava, true);
        if (!zprava.isEmpty()) {
            ui::ShowMessage(zprava);
            return zobrazZasobnik();
        }
        zasobnik_.erase(zasobnik_.begin() + r);
        zasobnik_.insert(zasobnik_.end(), rozpis.begin(), rozpis.end());
        pridejZmenu(prikazy::TextPolotovaru(cislo, mnoz));
    } else {
        RadekPrikazu& x = zasobnik_[size_t(r)];
        x.cislo = v("CISLO");
        x.nazev = v("NAZEV");
        x.popis = v("POPIS");
        x.mj = v("MJ");
        x.skup = v("STAT2").left(1).toUpper();
        x.mnoz = Currency::fromInt(1);
    }
    if (zasobnik_.empty() || !zasobnik_.back().cislo.isEmpty()) zasobnik_.push_back({});
    zobrazZasobnik();
    GridZasobnik->setCurrentCell(polotovar ? 0 : r, polotovar ? pMJ : pMnoz);
}

void TFormV13::keyPressEvent(QKeyEvent* e)
{
    // F2 during an entry adds lines through the clipboard; one a grid passed on (no cell to edit) does nothing
    const bool zMrizky = e == f2ZMrizky_;
    f2ZMrizky_ = nullptr;
    if (upravy() && e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        if (zMrizky) return;
        if (btnDopln->isEnabled()) btnDoplnClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

bool TFormV13::eventFilter(QObject* o, QEvent* e)
{
    // in a grid F2 edits the current cell
    if ((o == GridRadky || o == GridZasobnik) && e->type() == QEvent::KeyPress)
        f2ZMrizky_ = static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2 ? e : nullptr;

    // the note is told when it is left
    if (o == MemoPoznamka && e->type() == QEvent::FocusOut && bF9) zalogujHlavicku();
    if (e->type() == QEvent::FocusIn)
        if (auto* l = qobject_cast<QLineEdit*>(o); l && pole.key(l, QString()) != QString()) naVstupu_.insert(l, l->text());
    // Delete during entry takes the current line out, with its log text
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy() && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        const int r = GridRadky->currentRow();
        if (r >= 0 && r < int(prikaz_.radky.size())) {
            pridejZmenu(prikazy::TextVymazu(prikaz_.radky[size_t(r)]));
            prikaz_.radky.erase(prikaz_.radky.begin() + r);
            zobrazRadky();
        }
        return true;
    }
    return TFormH90::eventFilter(o, e);
}

void TFormV13::btnDoplnClick()
{
    if (!upravy()) return;
    zpusVlozit_.clear();
    doplnovani_ = true;
    btnKopirovat->setText(txtP13("Zruš doplnění"));
    CheckPolotovar->setChecked(false);
    LabelZkopirovano->clear();
    zasobnik_ = {RadekPrikazu{}};
    zobrazZasobnik();
    btnVlozit->setEnabled(false);
    btnDopln->setEnabled(false);
    btnZamena->setEnabled(false);
    btnPrepocet->setEnabled(false);
    Zalozky->setCurrentIndex(1);
    GridZasobnik->setFocus();
    GridZasobnik->setCurrentCell(0, pCislo);
}

void TFormV13::btnKopirovatClick()
{
    if (doplnovani_) {
        if (!ui::Question(txtP13("Opravdu zrušit doplnění položek ?"))) return;
        zasobnik_.clear();
        doplnovani_ = false;
        btnKopirovat->setText(txtP13("Kopírovat"));
        zobrazZasobnik();
        nastavPristup();
        Zalozky->setCurrentIndex(0);
        return;
    }
    const QString zdroj = aktualniPrikaz();
    if (zdroj.isEmpty()) return;
    std::vector<std::pair<QString, int>> skupiny;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        skupiny = prikazy::SkupinyPrikazu(tr, zdroj);
    }
    TFormVD2 d(skupiny, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString skup = d.Skupina();
    if (d.Prepsat()) {
        zasobnik_.clear();
        zpusVlozit_.clear();
    }
    // an empty row at the end is no line
    while (!zasobnik_.empty() && zasobnik_.back().cislo.isEmpty()) zasobnik_.pop_back();
    zpusVlozit_ = prikazy::PridejSkupinu(zpusVlozit_, skup);
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const std::vector<RadekPrikazu> r = prikazy::RadkyPrikazu(tr, zdroj, skup);
    zasobnik_.insert(zasobnik_.end(), r.begin(), r.end());
    LabelZkopirovano->setText(zdroj);
    zobrazZasobnik();
}

void TFormV13::btnVlozitClick()
{
    std::vector<RadekPrikazu> zasobnik;
    for (const RadekPrikazu& r : zasobnik_)
        if (!r.cislo.isEmpty()) zasobnik.push_back(r);
    if (zasobnik.empty()) return;
    if (!upravy()) {
        const QString c = aktualniPrikaz();
        if (c.isEmpty() || !ui::Question(txtP13("Opravdu vložit položky ze zásobníku do rozpisu položky %1 ?").arg(c))) return;
        btnOpravitClick();
        if (!upravy()) return;
    }
    doplnovani_ = false;
    btnKopirovat->setText(txtP13("Kopírovat"));
    QStringList texty;
    prikazy::VlozZeZasobniku(prikaz_.radky, zasobnik, zpusVlozit_, texty);
    for (const QString& t : texty) pridejZmenu(t);
    zobrazRadky();
    nastavPristup();
    Zalozky->setCurrentIndex(0);
}

void TFormV13::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) nactiPrikaz();
}

void TFormV13::StartProhlizeni()
{
    oprava_ = prikazy::OpravaUkonceni::Zadna;
    puvodniUkonceni_ = {};
    doplnovani_ = false;
    btnKopirovat->setText(txtP13("Kopírovat"));
    zmeny_.clear();
    zobrazZmeny();
    if (PageControl1->currentIndex() == 1) nactiPrikaz();
    nastavPristup();
}

void TFormV13::StartPorizeni()
{
    oprava_ = prikazy::OpravaUkonceni::Zadna;
    zmeny_.clear();
    zobrazZmeny();
    if (bF2) {
        // a new order is priced in the firm's own currency, at rate 1
        prikaz_ = {};
        prikaz_.mena = UpravMenu(TH002.Mena.str()).left(3);
        prikaz_.kurz = Currency::fromInt(1);
        puvodni_.clear();
    } else {
        nactiPrikaz();
        puvodni_ = prikaz_.radky;
    }
    puvodniUkonceni_ = prikaz_.datumUkon;
    hlavickaLogu_ = prikazy::PoleHlavicky(prikaz_);
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    zobrazHlavicku();
    zobrazRadky();
    nastavPristup();
    zapamatujRadek(GridRadky->currentRow());
    if (QLineEdit* e = pole.value(bF2 ? QStringLiteral("CISLOVP") : QStringLiteral("ZAKAZKA"))) e->setFocus();
}

void TFormV13::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    ui::UkonciEditorBunky(GridRadky);
    // an edit left with Enter or by the button: its value counts
    for (auto it = pole.begin(); it != pole.end(); ++it)
        if (!it.value()->isReadOnly() && naVstupu_.value(it.value()) != it.value()->text()) {
            naVstupu_.insert(it.value(), it.value()->text());
            zmenaPole(it.key());
        }
    zalogujHlavicku();
    prikaz_.poznamka = MemoPoznamka->toPlainText();
    TDotazyOknem otazky;
    QString zprava;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    if (!prikazy::KontrolaPrikazu(tr, prikaz_, otazky, zprava)) {
        if (!zprava.isEmpty()) ui::ShowMessage(zprava);
        chybaZap = true;
        return;
    }
    if (bF2 && prikazy::ExistujePrikaz(tr, prikaz_.cisloVP)) {
        ui::ShowMessage(txtP13("Výrobní příkaz %1 je již v knize zapsán !").arg(prikaz_.cisloVP));
        chybaZap = true;
        return;
    }
    if (prikaz_.radky.empty() && !ui::Question(txtP13("Výrobek nemá rozpis materiálu !\rOpravdu chcete zapsat výrobní příkaz ?")))
        chybaZap = true;
}

void TFormV13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<prikazy::ZapisPrikazu>();
    z->prikaz = prikaz_;
    z->puvodni = bF9 ? puvodni_ : std::vector<RadekPrikazu>{};
    z->oprava = bF9 ? oprava_ : prikazy::OpravaUkonceni::Zadna;
    z->puvodniUkonceni = puvodniUkonceni_;
    z->texty = zmeny_;
    z->cu = TH002.CU;
    z->dph2 = TH002.DPH2 > 0 ? TH002.DPH2 : 21;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = prikazy::UkonZapisu(z);
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = z->prikaz.cisloVP;
        dokoncit = true;
    };
}

void TFormV13::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (upravy()) return;
    const QString c = aktualniPrikaz();
    if (c.isEmpty()) return;
    Prikaz p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
    }
    if (p.cisloVP.isEmpty()) return;
    if (const QString d = prikazy::DuvodBezVymazu(p); !d.isEmpty()) return ui::ShowMessage(d);
    if (!ui::Question(txtP13("Opravdu chcete vymazat položku %1 z knihy výrobních příkazů ?").arg(c))) return;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
    const TVysledekUkonu v = prikazy::ZrusPrikaz(provadec, p, TH002.CU, dalsi);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    btnObnovitClick();
}

void TFormV13::PripravDataTisk(int, const QString&, bool& konecTisk) { konecTisk = true; }

void TFormV13::btnF6Click(QObject* sender)
{
    if (btnF6 && btnF6->isEnabled()) TFormH90::btnF6Click(sender);
}

void TFormV13::btnVydejClick()
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")))
        return ui::ShowMessage(txtP13("Nemáte oprávnění provádět výdej ze skladu !"));
    QString text;
    QMap<QString, QString> nazvy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (const QString z = vydej::KontrolaNastaveni(tr, TV001.SklMat, TV001.Dp.str()); !z.isEmpty()) return ui::ShowMessage(z);
        nazvy = vydej::NazvySkupin(tr);
        if (f5key.isEmpty()) {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            if (p.stav == QLatin1String("V"))
                return ui::ShowMessage(txtP13("Na výrobní příkaz %1 byl již výdej materiálu dokončen !").arg(c));
            if (!p.datZarDov.isValid()
                && !ui::Question(txtP13("Výrobek %1 ještě nebyl zařazen do výroby !\rOpravdu chcete provést výdej materiálu ?").arg(c)))
                return;
            if (p.datumUkon.isValid()
                && !ui::Question(txtP13("Výrobní příkaz %1 je ukončen ke dni %2 !\rOpravdu chcete provést výdej ?")
                                     .arg(c, p.datumUkon.toString(QStringLiteral("dd.MM.yyyy")))))
                return;
            text = txtP13("Výrobek: %1").arg(c);
        } else {
            text = txtP13("Označené výrobky (%1)").arg(f5key.size());
        }
    }
    TFormVD3 d(nazvy, TH002.DatumZapis, this);
    d.Panel1->setText(text);
    d.zpusob = 0;
    if (SpustDialog(d) != QDialog::Accepted || !vydej::ZnamaVolba(d.Volba())) return;
    auto v = std::make_shared<vydej::VydejMaterialu>();
    v->volba = d.Volba();
    v->datum = d.Datum();
    if (v->volba == QLatin1Char('1')) {
        QInputDialog den(this);
        den.setObjectName(QStringLiteral("DialogDenVyroby"));
        den.setWindowTitle(txtP13("Zadání dne výroby"));
        den.setLabelText(txtP13("Zadej den výroby (1-5)"));
        if (SpustDialog(den) != QDialog::Accepted) return;
        bool ok = false;
        const int n = den.textValue().trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 5) return ui::ShowMessage(txtP13("Den výroby musí být 1 až 5 !"));
        v->den = n;
    }
    if (const QString z = vydej::KontrolaObdobi(v->datum, TS001.Rok, TS001.Mes, TS001.Obdobi); !z.isEmpty())
        return ui::ShowMessage(z);
    if (!ui::Question(txtP13("Opravdu provést výdej materiálu (%1) ?").arg(v->volba))) return;
    v->prikazy = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
    v->sklMat = TV001.SklMat;
    v->dp = TV001.Dp.str().trimmed();
    v->stred = TV001.VP_StredVyd.trimmed();
    v->kniha = TS002.KnihaSDok;
    v->cu = TH002.CU;
    v->uzel = TH002.Uzel;
    v->dph1 = Currency::fromDouble(TH002.DPH1);
    v->dph2 = Currency::fromDouble(TH002.DPH2);
    v->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    auto doklad = std::make_shared<int64_t>(-1);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, v->dalsiRok ? &DataModule1->TransDalsiRok : nullptr);
    TUkonKnihy u = vydej::UkonVydeje(v, doklad);
    u.zmena = QStringLiteral("TFormV13.VydejMat");
    u.popis = txtP13("Výdej materiálu (%1)").arg(v->volba);
    u.klice = v->prikazy.join(QLatin1Char(','));
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), u.klice);
    // a failed issue keeps the marks, so that it can be repeated as it was
    if (!r.hotovo()) return ui::ShowMessage(r.zprava);
    f5key.clear();
    if (rbOznacene && rbOznacene->isChecked() && rbVsechny) rbVsechny->setChecked(true);
    posledniVydejka = *doklad;
    btnObnovitClick();
    // the written issue document, as it prints
    if (const auto& nahled = obchod::SluzbySkladu().nahledDokladu) nahled(*doklad);
}

void TFormV13::btnUkonceniClick()
{
    if (upravy()) return;
    auto u = std::make_shared<ukonceni::UkonceniVyroby>();
    QString titulek = txtP13("Zápis ukončení výroby");
    bool zeSouboru = false;
    if (!f5key.isEmpty()) {
        if (!ui::Question(txtP13("Opravdu chcete zapsat ukončení výroby označeným výrobkům (%1) ?").arg(f5key.size()))) return;
        titulek += txtP13(" (označeny výrobky - %1)").arg(f5key.size());
    } else {
        QFileDialog d(this, txtP13("Načtení seznamu výrobků z CSV souboru"));
        d.setObjectName(QStringLiteral("DialogSouborUkonceni"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("csv"));
        d.setNameFilters({txtP13("CSV soubory (*.csv)"), txtP13("Textové soubory (*.txt)"), txtP13("Všechny soubory (*)")});
        if (SpustDialog(d) == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
            const QString cesta = d.selectedFiles().constFirst();
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly)) return ui::ShowMessage(txtP13("Soubor %1 nelze otevřít !").arg(cesta));
            QStringList chyby;
            u->prikazy = ukonceni::NactiSoubor(f.readAll(), chyby);
            u->soubor = QFileInfo(cesta).fileName();
            zeSouboru = true;
            if (!chyby.isEmpty()) {
                ui::ShowMessage(chyby.join(QLatin1Char('\r')));
                // a file that cannot be read as text completes nothing
                if (u->prikazy.empty()) return;
            }
        } else {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            if (p.datumUkon.isValid()) return ui::ShowMessage(txtP13("Výrobek již má zadán datum ukončení výroby !"));
            if (ukonceni::MaNevydanyMaterial(tr, c)
                && !ui::Question(txtP13("Nebyl dokončen výdej materiálu !\rOpravdu zapsat ukončení výroby ?")))
                return;
        }
    }
    if (!zeSouboru) {
        // marked orders are warned about material still to issue as the current one is
        if (!f5key.isEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            QStringList nevydane;
            for (const QString& c : f5key)
                if (ukonceni::MaNevydanyMaterial(tr, c)) nevydane << c;
            if (!nevydane.isEmpty()
                && !ui::Question(txtP13("Nebyl dokončen výdej materiálu (%1) !\rOpravdu zapsat ukončení výroby ?").arg(nevydane.join(QStringLiteral(", ")))))
                return;
        }
        const QDate dnes = programtime::today();
        const QDate vychozi = TH002.DatumZapis.isValid() && TH002.DatumZapis < dnes ? TH002.DatumZapis : dnes;
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DialogDatumUkonceni"));
        d.setWindowTitle(titulek);
        d.setLabelText(txtP13("Zadej datum"));
        d.setTextValue(vychozi.toString(QStringLiteral("dd.MM.yyyy")));
        if (SpustDialog(d) != QDialog::Accepted) return;
        const QDate datum = datumP(d.textValue());
        if (!datum.isValid()) return ui::ShowMessage(txtP13("„%1“ není datum !").arg(d.textValue().trimmed()));
        const QStringList cisla = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
        for (const QString& c : cisla) u->prikazy.push_back({c, datum});
    }
    u->sklVyr = TV001.SklVyr;
    u->cu = TH002.CU;
    u->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    auto pocet = std::make_shared<int>(0);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, u->dalsiRok ? &DataModule1->TransDalsiRok : nullptr);
    TUkonKnihy k = ukonceni::UkonUkonceni(u, pocet);
    k.zmena = QStringLiteral("TFormV13.btnUkonceniClick");
    k.popis = txtP13("Ukončení výroby");
    const TVysledekUkonu r = provadec.Proved(k, QStringLiteral("V046"), aktualniPrikaz());
    if (!r.hotovo()) return ui::ShowMessage(r.zprava);
    f5key.clear();
    btnObnovitClick();
    ui::ShowMessage(txtP13("Bylo zapsáno ukončení výroby (počet = %1)").arg(*pocet));
}

void TFormV13::btnObjednavkaClick()
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S041"), QStringLiteral("F2")))
        return ui::ShowMessage(txtP13("Nemáte oprávnění pro zápis objednávky materiálu !"));
    QString text;
    QMap<QString, QString> nazvy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (const QString z = objmat::KontrolaSkladu(tr, TV001.SklMat); !z.isEmpty()) return ui::ShowMessage(z);
        nazvy = vydej::NazvySkupin(tr);
        if (f5key.isEmpty()) {
            const QString c = aktualniPrikaz();
            if (c.isEmpty()) return;
            const Prikaz p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
            if (p.stav == QLatin1String("V"))
                return ui::ShowMessage(txtP13("Na výrobní příkaz %1 byl již výdej materiálu dokončen !").arg(c));
            if (p.datumUkon.isValid()
                && !ui::Question(txtP13("Výrobní příkaz %1 je ukončen ke dni %2 !\rOpravdu chcete provést výdej ?")
                                     .arg(c, p.datumUkon.toString(QStringLiteral("dd.MM.yyyy")))))
                return;
            text = txtP13("Výrobek: %1").arg(c);
        } else {
            text = txtP13("Označené výrobky (%1)").arg(f5key.size());
        }
    }
    TFormVD3 d(nazvy, TH002.DatumZapis, this);
    d.Panel1->setText(text);
    d.NastavObjednavku();
    const bool prijato = SpustDialog(d) == QDialog::Accepted;
    if (!prijato || !objmat::ObjednavaVolba(d.Volba())) return;
    const QChar volba = d.Volba().toUpper();
    const QDateTime termin(d.Datum(), QTime::fromString(d.Cas(), QStringLiteral("H:mm")));
    if (const QString z = vydej::KontrolaObdobi(termin.date(), TS001.Rok, TS001.Mes, TS001.Obdobi); !z.isEmpty())
        return ui::ShowMessage(z);
    if (!ui::Question(txtP13("Opravdu vytvořit objednávku materiálu (%1) ?").arg(volba))) return;
    const bool rano = termin.time().hour() < 9;
    bool rozdelit = false;
    if (volba == QLatin1Char('A')) rozdelit = ui::QuestionDefaultNo(txtP13("Rozdělit výdej na 6 výdejek ?"));
    else if (volba == QLatin1Char('B')) rozdelit = ui::QuestionDefaultNo(txtP13("Rozdělit výdej sanitáru ?"));
    const QStringList cisla = f5key.isEmpty() ? QStringList{aktualniPrikaz()} : f5key;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    QStringList zapsane;
    for (const objmat::CastObjednavky& c : objmat::CastiObjednavky(volba, termin, rozdelit)) {
        auto o = std::make_shared<objmat::ObjednavkaMaterialu>();
        o->volba = volba;
        o->prikazy = cisla;
        o->cast = c;
        o->vydejRano = rano;
        o->kniha = TS002.KnihaPObj;
        o->cu = TH002.CU;
        o->uzel = TH002.Uzel;
        o->dph1 = Currency::fromDouble(TH002.DPH1);
        o->dph2 = Currency::fromDouble(TH002.DPH2);
        o->dalsiRok = dalsi;
        auto cislo = std::make_shared<int64_t>(-1);
        auto nova = std::make_shared<QStringList>();
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
        TUkonKnihy u = objmat::UkonObjednavky(o, cislo, nova);
        u.zmena = QStringLiteral("TFormV13.ObjMat");
        u.popis = txtP13("Objednávka materiálu (%1%2)").arg(volba).arg(c.cast > 0 ? QString::number(c.cast) : QString());
        u.klice = cisla.join(QLatin1Char(','));
        const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), u.klice);
        // a part that found nothing is no failure; the other parts are still tried
        if (r.hotovo()) zapsane << *nova;
        else if (r.zprava != txtP13("Nebyl nalezen žádný materiál pro objednání !")) ui::ShowMessage(r.zprava);
    }
    if (zapsane.size() == 1) ui::ShowMessage(txtP13("Byla zapsána objednávka materiálu č. %1").arg(zapsane.constFirst()));
    else if (zapsane.size() > 1) ui::ShowMessage(txtP13("Byly zapsány objednávky materiálu: \r%1").arg(zapsane.join(QStringLiteral(", "))));
    f5key.clear();
    if (rbOznacene && rbOznacene->isChecked() && rbVsechny) rbVsechny->setChecked(true);
    if (zapsane.isEmpty()) ui::ShowMessage(txtP13("Nebyl nalezen žádný materiál pro objednání !"));
    btnObnovitClick();
}
