#include "admin/prenos/davkyprenosu.h"
#include <QCryptographicHash>
#include <QDir>
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/settings.h"
#include "transfer/paket.h"

namespace {

QString txtDP(const char* t) { return QString::fromUtf8(t); }

// The columns of an accompanying list, in their order.
const char* const kSloupcePruvodky[] = {"NAZEVFIRMY", "UZEL",     "NAZEVUZLU", "DAVKA",   "DRUHDAT", "PROUZEL",
                                        "NAZEVPROUZEL", "DATZAPIS", "STAV",      "DATZPRAC", "TABULKY", "OTISKY"};

QString vpravoDP(const QString& t, int n) { return t.rightJustified(n, QLatin1Char(' ')); }
QString vlevoDP(const QString& t, int n, bool oriznout = false) { return t.leftJustified(n, QLatin1Char(' '), oriznout); }

QString textPoleDP(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

QString datumDP(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    const QDate d = i < 0 || q.field(i).isNull() ? QDate() : q.field(i).AsDate();
    return QLatin1Char(' ') + (d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(10, QLatin1Char(' ')))
           + QLatin1Char(' ');
}

QString castkaDP(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return format::formatN(i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(), 15, 2);
}

} // namespace

const std::vector<TDruhDavky>& DruhyDavek()
{
    static const std::vector<TDruhDavky> d{
        {"SD", "S021", {"DOKLAD"}, "XD", 1, txtDP("Dávka skladových dokladů"), true, "DOKLAD,DATUM,DP,NAZEVDO,FAKTURA,FAKTCELK,POL"},
        {"FV", "H023", {"FAKTURA"}, "XF", 1, txtDP("Dávka vystavených faktur"), true, "FAKTURA,DATVYST,NAZEV,FAKTCELK,MENA"},
        {"FP", "H021", {"FAKTURA"}, "XZ", 1, txtDP("Dávka přijatých faktur"), true, "FAKTURA,DATVYST,NAZEV,FAKTCELK,MENA"},
        {"PP", "H025", {"KNIHA", "ZNAK", "DOKLAD"}, "XP", 1, txtDP("Dávka pokladních dokladů"), true,
         "KNIHA,ZNAK,DOKLAD,DATUM,POPIS,NAZEVDO,CASTKA,MENA"},
        {"OP", "S041", {"EVIDCIS"}, "XO", 1, txtDP("Dávka přijatých objednávek"), true, "EVIDCIS,DATUM,NAZEVDO,MISTO"},
        {"OV", "S043", {"EVIDCIS"}, "XV", 1, txtDP("Dávka vystavených objednávek"), true, "EVIDCIS,DATUM,NAZEVDO,MISTO"},
        {"KS", "SK11", {"SKLAD"}, "XD", 91, txtDP("Kontrolní stav skladu"), false, {}},
    };
    return d;
}

const TDruhDavky* DruhDavky(const QString& druh)
{
    for (const TDruhDavky& d : DruhyDavek())
        if (d.druh == druh.trimmed()) return &d;
    return nullptr;
}

const QStringList& TabulkyDavkySD()
{
    static const QStringList t{QStringLiteral("S021"), QStringLiteral("S022"), QStringLiteral("S023"),
                               QStringLiteral("S010"), QStringLiteral("H031")};
    return t;
}

QString CasProtokolu(const QDateTime& cas) { return cas.toString(QStringLiteral("dd.MM.yyyy hh.mm")) + QStringLiteral(" - "); }
QString CaraProtokolu() { return QString(95, QLatin1Char('-')); }

QString RadekProtokolu(const QString& tabulka, const db::Query& q)
{
    const auto t = [&q](const char* p) { return textPoleDP(q, p); };
    if (tabulka == QLatin1String("S021"))
        return vpravoDP(t("DOKLAD"), 10) + datumDP(q, "DATUM") + vpravoDP(t("DP"), 2) + QLatin1Char(' ') + vlevoDP(t("NAZEVDO"), 40)
               + QLatin1Char(' ') + vpravoDP(t("FAKTURA"), 10) + QLatin1Char(' ') + castkaDP(q, "FAKTCELK");
    if (tabulka == QLatin1String("H023") || tabulka == QLatin1String("H021"))
        return vpravoDP(t("FAKTURA"), 10) + datumDP(q, "DATVYST") + vlevoDP(t("NAZEV"), 40) + QLatin1Char(' ')
               + castkaDP(q, "FAKTCELK");
    if (tabulka == QLatin1String("H025"))
        return vpravoDP(t("KNIHA"), 3) + QLatin1Char('-') + t("ZNAK") + QLatin1Char('-') + vlevoDP(t("DOKLAD"), 10)
               + datumDP(q, "DATUM") + vlevoDP(t("POPIS"), 30, true) + QLatin1Char(' ') + vlevoDP(t("NAZEVDO"), 20, true)
               + QLatin1Char(' ') + castkaDP(q, "CASTKA");
    if (tabulka == QLatin1String("S041") || tabulka == QLatin1String("S043"))
        return vpravoDP(t("EVIDCIS"), 10) + datumDP(q, "DATUM") + vlevoDP(t("NAZEVDO"), 40) + QLatin1Char(' ') + vlevoDP(t("MISTO"), 40);
    if (tabulka == QLatin1String("SK11"))
        return vpravoDP(t("SKLAD"), 10) + QLatin1Char(' ') + vlevoDP(t("NAZEVSKLADU"), 30) + vpravoDP(t("POCETPOL"), 8);
    return {};
}

QString VychoziSlozkaDavek()
{
    const QString s = settings::read(QStringLiteral("\\Software\\Korvantis\\Prenos"), QStringLiteral("SlozkaDavek")).toString().trimmed();
    return s.isEmpty() ? QDir::home().filePath(QStringLiteral("korvan/zal")) : s;
}

QString SlozkaUzlu(const QString& adresOut)
{
    QString s = adresOut.trimmed().isEmpty() ? VychoziSlozkaDavek() : adresOut.trimmed();
    while (s.size() > 1 && (s.endsWith(QLatin1Char('\\')) || s.endsWith(QLatin1Char('/')))) s.chop(1);
    return s + QLatin1Char('/');
}

QString SouborDavky(const QString& slozka, const QString& druh, qint64 davka, const QString& pripona)
{
    return slozka + druh + QString::number(davka) + pripona;
}

QString OtiskDat(const QByteArray& data) { return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()); }

QByteArray ZapisPruvodky(const TPruvodka& p)
{
    TPaketDat k;
    for (const char* s : kSloupcePruvodky) {
        TSloupecPaketu c;
        c.jmeno = QLatin1String(s);
        const bool cislo = c.jmeno == QLatin1String("UZEL") || c.jmeno == QLatin1String("PROUZEL") || c.jmeno == QLatin1String("DAVKA");
        c.typ = cislo ? db::Query::Type::BigInt : db::Query::Type::VarChar;
        k.sloupce.push_back(c);
    }
    const auto t = [](const QString& s) { return THodnotaPaketu(s.toUtf8()); };
    const auto n = [](qint64 v) { return THodnotaPaketu(QByteArray::number(v)); };
    k.radky.push_back({t(p.nazevFirmy), n(p.uzel), t(p.nazevUzlu), n(p.davka), t(p.druhDat), n(p.proUzel), t(p.nazevProUzel),
                       t(p.datZapis), THodnotaPaketu(), THodnotaPaketu(), t(p.tabulky.join(QLatin1Char(','))),
                       t(p.otisky.join(QLatin1Char(',')))});
    return k.zapis();
}

std::optional<TPruvodka> CtiPruvodku(const QByteArray& data, QString* chyba)
{
    TPaketDat k;
    if (!TPaketDat::nacti(data, k, chyba)) return std::nullopt;
    for (const char* s : kSloupcePruvodky)
        if (k.sloupec(QLatin1String(s)) < 0 || k.radky.size() != 1) {
            if (chyba) *chyba = txtDP("Průvodka dávky není úplná");
            return std::nullopt;
        }
    const auto t = [&k](const char* s) {
        const THodnotaPaketu& v = k.radky[0][size_t(k.sloupec(QLatin1String(s)))];
        return v ? QString::fromUtf8(*v) : QString();
    };
    TPruvodka p;
    p.nazevFirmy = t("NAZEVFIRMY");
    p.nazevUzlu = t("NAZEVUZLU");
    p.druhDat = t("DRUHDAT");
    p.nazevProUzel = t("NAZEVPROUZEL");
    p.datZapis = t("DATZAPIS");
    p.uzel = t("UZEL").toInt();
    p.proUzel = t("PROUZEL").toInt();
    p.davka = t("DAVKA").toLongLong();
    p.tabulky = t("TABULKY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    p.otisky = t("OTISKY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const TDruhDavky* druh = DruhDavky(p.druhDat);
    if (!druh || p.davka <= 0 || p.tabulky.size() != p.otisky.size()) {
        if (chyba) *chyba = txtDP("Průvodka dávky neznámého druhu nebo čísla");
        return std::nullopt;
    }
    for (const QString& tab : std::as_const(p.tabulky))
        if (druh->druh != QLatin1String("SD") || !TabulkyDavkySD().contains(tab)) {
            if (chyba) *chyba = txtDP("Průvodka dávky jmenuje tabulku %1, kterou dávka druhu %2 nepřenáší").arg(tab, druh->druh);
            return std::nullopt;
        }
    return p;
}

void PridejRadky(TPaketDat& p, db::Query& q)
{
    if (p.sloupce.empty())
        for (int i = 0; i < q.fieldCount(); ++i) {
            TSloupecPaketu s;
            s.jmeno = q.fieldName(i).toUpper();
            s.typ = q.fieldType(i);
            s.velikost = q.fieldSize(i);
            s.meritko = q.fieldScale(i);
            p.sloupce.push_back(s);
        }
    for (; !q.Eof(); q.Next()) {
        std::vector<THodnotaPaketu> r;
        r.reserve(p.sloupce.size());
        for (int i = 0; i < int(p.sloupce.size()); ++i) r.push_back(TPaketDat::hodnotaPole(q, i));
        p.radky.push_back(std::move(r));
    }
}

void ZapisDenikDavky(db::Transaction& tr, const TKontextPrenosu& k, const QString& druh, qint64 davka, int proUzel,
                     const QString& protokol)
{
    db::Query q(tr, QStringLiteral("INSERT INTO H081 (CISLOFIRMY,DRUH,DAVKA,PROUZEL,DATUM,STAV,OBDOBI,POZNAMKA,CU) "
                                   "VALUES (:CISLOFIRMY,:DRUH,:DAVKA,:PROUZEL,:DATUM,:STAV,:OBDOBI,:POZNAMKA,:CU)"));
    q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(k.cisloFirmy);
    q.ParamByName(QStringLiteral("DRUH")).setString(druh);
    q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
    q.ParamByName(QStringLiteral("PROUZEL")).setInteger(proUzel);
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(k.cas);
    q.ParamByName(QStringLiteral("STAV")).setString(QString());
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(k.obdobi);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(protokol);
    q.ParamByName(QStringLiteral("CU")).setInteger(k.cu);
    q.ExecQuery();
}

