#pragma once
// The worker of one NaplnXpol call; only the table's own files include this.
#include <QHash>
#include <QVariant>
#include <map>
#include <vector>
#include "stock/tisk/xpol.h"
#include "stock/tisk/xpol_p.h"

namespace stock::xpol {

// The line query's columns that the rules read or change.
enum Sloupec {
    DOKLAD, RADEK, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, PCENAP, PCENAPD, PROC, SAZBADPH, DRUH, ZAKAZKA,
    CISLOOBJ, VARSYMOBJ, POZNAMKA1, POZNAMKA2, TISKPARAM, RECPRI, AUTPRI, VAHA, OBJEM, RADEVCIS, STAT1, STAT2,
    KOEFSD, KOEFMJ, KOEFMJ2, INFO8, KOD_EN, KOD_DE, MNSD, KCSD, OZNACENI, NAZEVSTAT1, NAZEVSTAT2, NAZEVSTAT3,
    PocetSloupcu
};

// The fields that the full table adds to the line query's.
enum Pridane {
    POCETBALENI, POCETPALET, TISKBEZCEN, TRIDAUSPORYPALIVA, TRIDAPRILNAVOSTI, UROVENHLUKU, UROVENHLUKUDB,
    NAZEVDOZAK, NAZEVZAK, RECPOPLPNEU, KCBD, PocetPridanych
};

// One serial number of a line.
struct Seriove {
    qlonglong doklad = 0;
    int radek = 0;
    QDate datZar;
    QString evCislo, typ2;
    Currency mnoz;
};

class Plnic {
public:
    Plnic(db::Transaction& tr, const HlavaXpol& hlava, const ZadaniXpol& zadani, QStringList& parametry,
          MemTable& cds, MemTable& datP1, PoleXpol& pole, TDotazyUkonu& dotazy);
    bool proved();

private:
    // preparation and totals (xpol.cpp)
    void vynuluj();
    void cenyDodacihoListu();
    void najdiPartnera();
    QString vyberCasti(int& zakazka, QString& vyrobniCislo);
    void definujDatP1();
    void slovaObjednavky();
    void uzavriSP();
    // the rows (xpol_radky.cpp)
    void definujCds(const db::Query& q);
    void sloupce(const db::Query& q);
    void nactiSeriova(const DotazRadkuXpol& dotaz);
    void radek(const db::Query& q);
    void plnyRadek(const QString (&tridy)[4]);
    void paragonRadek(const QString (&tridy)[4]);
    void seriovaCisla();
    void hlavickaObjednavky();
    void prelozTexty();
    void odectiZalohu(const QString& kod);
    bool ponechat(const QString& kod) const;
    void pridejRadek(const QString& cislo, const QString& nazev, const QString& popis, const QString& kod);
    void zapisRadek(const QVariant (&pridane)[PocetPridanych]);
    void pridejText(const QString& text);
    bool pneuRecyklace() const;
    // S013 of the line's item and the partner: catalogue number and customer code.
    std::pair<QString, QString> katalog(const QString& cislo);

    Currency k(Sloupec s) const;
    QString t(Sloupec s) const;   // trimmed
    void nastav(Sloupec s, const QVariant& v)
    {
        if (ix_[s] >= 0) v_[size_t(ix_[s])] = v;
    }

    db::Transaction& tr_;
    const HlavaXpol& hlava_;
    const ZadaniXpol& zadani_;
    QStringList& parametry_;
    MemTable& cds_;
    MemTable& datP1_;
    PoleXpol& pole_;
    TDotazyUkonu& dotazy_;

    QString sablona_, sablona7_, typDp_;
    bool sp_ = false;
    int partner_ = 0;
    QString slovoObj_, slovoCisla_;
    Currency sazbaDatP1_[4], zakladSP_[4];   // [0]: without VAT
    qlonglong posledniObj_ = 0;
    QString zakazkaNazev_, zakazkaNazevZak_;
    qlonglong posledniZakazka_ = 0;
    int maV021_ = -1;

    int ix_[PocetSloupcu] = {};
    int pridane_[PocetPridanych] = {};
    std::vector<int> cil_;          // CdsXpol field of each query column
    std::vector<QVariant> v_;       // the current line's values
    std::map<std::pair<qlonglong, int>, std::vector<Seriove>> seriova_;
    QHash<QString, QHash<QString, QString>> preklady_;
    QHash<QString, std::pair<QString, QString>> katalogy_;
    int fText_ = -1;
};

} // namespace stock::xpol
