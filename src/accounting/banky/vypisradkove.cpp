#include "accounting/banky/vypisradkove.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
#include "accounting/banky/hlavavypisu.h"
#include "accounting/banky/parovani.h"
#include "accounting/banky/vypisgpc.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"
#include "shared/transfer/polecsv.h"

namespace bv {

namespace vypisradkove_detail {

QString Pole(const QString& s, int od, int po) { return s.mid(od - 1, po - od + 1); }

constexpr int MaxCislicCastky = 12;
const QString DenMesicRok = QStringLiteral("dd.MM.yyyy");

// The lines after `hlavicek` header lines that hold anything, with their
// numbers in the file.
std::vector<std::pair<int, QString>> DatoveRadky(const QStringList& radky, int hlavicek)
{
    std::vector<std::pair<int, QString>> out;
    for (int i = hlavicek; i < radky.size(); ++i)
        if (!radky.at(i).trimmed().isEmpty()) out.emplace_back(i + 1, radky.at(i));
    return out;
}

// The fields of a delimited line, counted as the reader takes them: the
// delimiters outside quoted texts plus one (the delimiter chosen as the
// reader chooses it); -1 when a quoted text does not end, as in a line cut
// short.
int PoliRadku(const QString& radek)
{
    const QChar d = radek.contains(QLatin1Char('\t'))  ? QLatin1Char('\t')
                    : radek.contains(QLatin1Char(';')) ? QLatin1Char(';')
                    : radek.contains(QLatin1Char('|')) ? QLatin1Char('|')
                                                       : QLatin1Char(',');
    int pole = 1;
    bool zacatekPole = true, vUvozovkach = false;
    for (int i = 0; i < radek.size(); ++i) {
        const QChar c = radek.at(i);
        if (vUvozovkach) {
            if (c == QLatin1Char('"') && (i + 1 == radek.size() || radek.at(i + 1) == d)) vUvozovkach = false;
            continue;
        }
        if (zacatekPole && c == QLatin1Char('"')) {
            vUvozovkach = true;
            zacatekPole = false;
            continue;
        }
        zacatekPole = c == d;
        if (zacatekPole) ++pole;
    }
    return vUvozovkach ? -1 : pole;
}

class Importer {
public:
    Importer(KontextImportu& k, int zpusob) : k_(k), zpusob_(zpusob) {}
    void Proved(const QStringList& radky);

private:
    [[noreturn]] void chyba(const QString& co) const { throw TChybaSouboru(k_.soubor, cisloRadku_, co); }
    Currency castka(const QString& text) const;
    Currency setiny(const QString& text) const;
    void zapis(RadekVypisu& l);
    int64_t dalsiVypis();
    void csv(const QStringList& radky);
    void csvUcet(const QStringList& radky);
    void zaznamy5152(const QStringList& radky);
    void uzavri5152();
    void ddmmyy(const QStringList& radky);
    void pripocti(Currency c)
    {
        if (c > Currency()) kredit_ += c;
        else debet_ -= c;
    }
    // The fields of a delimited line: every field of the format must be
    // there, a line cut short or of a few fields is no statement line.
    // The `pocet` fields of a delimited line: one without its first
    // `povinnych` is refused (cut short), the texts after them may be absent.
    QStringList pole(const QString& radek, int povinnych, int pocet) const;
    // A date of a delimited line by its mask; a text that is no day of the
    // calendar stops the file, an empty one when the date must be there.
    QDate datum(const QString& text, const QString& maska) const;
    // Whether the account already holds a statement of the very lines read
    // (files of these kinds carry no statement number): the book's duplicate
    // message and true, nothing of the file is written.
    bool opakovany(const std::vector<RadekVypisu>& radky);

    KontextImportu& k_;
    const int zpusob_;
    int cisloRadku_ = 0;
    Currency kredit_, debet_;
    // kind 18: the open statement
    std::optional<HlavaVypisu> hlava_;
    int radekHlavy_ = 0;
    bool preskocit_ = false;
    int radek_ = 0;
};

// A decimal of the workstation's format ("-1 234,56", "12.5"); an empty text
// is 0, anything else that is no amount stops the file.
Currency Importer::castka(const QString& text) const
{
    QString s = text.trimmed();
    s.remove(QChar(0xA0));
    if (s.isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(s);
    if (!c) chyba(QStringLiteral("částka \"%1\" není číslo").arg(s));
    const int64_t cele = (c->raw() < 0 ? -c->raw() : c->raw()) / Currency::Scale;
    if (QString::number(cele).size() > MaxCislicCastky) chyba(QStringLiteral("částka \"%1\" je mimo rozsah").arg(s));
    return *c;
}

Currency Importer::setiny(const QString& text) const
{
    const QString s = text.trimmed();
    if (s.isEmpty()) chyba(QStringLiteral("chybí částka"));
    if (!JenCislice(s)) chyba(QStringLiteral("částka \"%1\" není číslo").arg(s));
    int nuly = 0;
    while (nuly < s.size() - 1 && s.at(nuly) == QLatin1Char('0')) ++nuly;
    if (s.size() - nuly > MaxCislicCastky + 2)
        chyba(QStringLiteral("částka \"%1\" je mimo rozsah").arg(s));
    return Currency::fromRaw(s.toLongLong() * 100);
}

QStringList Importer::pole(const QString& radek, int povinnych, int pocet) const
{
    const int n = PoliRadku(radek);
    if (n < 0) chyba(QStringLiteral("řádek končí uprostřed textu v uvozovkách (soubor je zkrácený?)"));
    if (n < povinnych) chyba(QStringLiteral("řádek má %1 polí místo aspoň %2 (soubor je zkrácený?)").arg(n).arg(povinnych));
    // the fields after the required ones may be left off the line's end: empty
    QString r = radek;
    QStringList f;
    for (int i = 0; i < pocet; ++i) f << (i < n ? VezmiPoleCSV(r) : QString());
    return f;
}

QDate Importer::datum(const QString& text, const QString& maska) const
{
    const QString s = text.trimmed();
    if (s.isEmpty()) chyba(QStringLiteral("chybí datum"));
    const QDate d = DatumZeSouboru(s.left(int(maska.size())), maska);
    if (!d.isValid()) chyba(QStringLiteral("datum \"%1\" není platné datum").arg(s));
    return d;
}

bool Importer::opakovany(const std::vector<RadekVypisu>& radky)
{
    // The lines compared in their numbers' order, as the book keeps them.
    std::vector<const RadekVypisu*> nase;
    for (const RadekVypisu& l : radky) nase.push_back(&l);
    std::sort(nase.begin(), nase.end(), [](const RadekVypisu* a, const RadekVypisu* b) { return a->radek < b->radek; });
    db::Query h(k_.tr, QStringLiteral("select VYPIS from H043 where (KNIHA = :KNIHA) and (POL = :POL) order by VYPIS"));
    h.ParamByName(QStringLiteral("KNIHA")).setInteger(k_.ucet.kod);
    h.ParamByName(QStringLiteral("POL")).setInteger(int(radky.size()));
    std::vector<int64_t> kandidati;
    for (h.ExecQuery(); !h.Eof(); h.Next()) kandidati.push_back(h.FieldByName(QStringLiteral("VYPIS")).AsInt64());
    h.Close();
    for (int64_t vypis : kandidati) {
        db::Query q(k_.tr, QStringLiteral("select DATUM, VALUTA, OBRAT, VARSYM, CISLOPUCTU from H044\n"
                                          " where (KNIHA = :KNIHA) and (VYPIS = :VYPIS) order by RADEK"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(k_.ucet.kod);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        size_t i = 0;
        bool stejne = true;
        for (q.ExecQuery(); !q.Eof() && stejne; q.Next(), ++i) {
            if (i >= nase.size()) {
                stejne = false;
                break;
            }
            RadekVypisu l = *nase[i];
            OrizniNaSloupce(l);
            const auto den = [&](const char* p) {
                const db::Field f = q.FieldByName(QLatin1String(p));
                return f.isNull() ? QDate() : f.AsDate();
            };
            const db::Field obrat = q.FieldByName(QStringLiteral("OBRAT"));
            const db::Field vs = q.FieldByName(QStringLiteral("VARSYM"));
            stejne = den("DATUM") == l.datum && den("VALUTA") == l.valuta &&
                     (obrat.isNull() ? Currency() : obrat.AsCurrency()) == l.obrat &&
                     (vs.isNull() ? 0 : vs.AsInt64()) == l.varsym.value_or(0) &&
                     q.FieldByName(QStringLiteral("CISLOPUCTU")).AsString().trimmed() == l.cisloPuctu.trimmed();
        }
        if (stejne && i == nase.size()) {
            k_.Zprava(QStringLiteral("Duplicita - výpis ") + QString::number(k_.ucet.kod) + QLatin1Char('-') +
                      QString::number(vypis) + QStringLiteral(" je již načten !"));
            return true;
        }
    }
    return false;
}

void Importer::zapis(RadekVypisu& l)
{
    ParovanyRadek pr{l.obrat, l.obratCM, l.varsym.value_or(0), {}, {}, l.nazevPuctu};
    k_.parovani.ParujRadekVypisu(pr);
    l.typ = pr.typ;
    l.faktura = pr.faktura;
    l.nazevPuctu = pr.nazevPuctu;
    OrizniNaSloupce(l);
    ZapisRadekVypisu(k_.tr, l);
}

int64_t Importer::dalsiVypis()
{
    db::Query q(k_.tr, QStringLiteral("select coalesce(max(VYPIS), 0) as POSLEDNI from H043 where KNIHA = :KNIHA"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(k_.ucet.kod);
    q.ExecQuery();
    return (q.Eof() ? 0 : q.FieldByName(QStringLiteral("POSLEDNI")).AsInt64()) + 1;
}

void Importer::Proved(const QStringList& radky)
{
    switch (zpusob_) {
    case ZpusobCSV: csv(radky); break;
    case ZpusobCSVUcet: csvUcet(radky); break;
    case Zpusob5152: zaznamy5152(radky); break;
    case ZpusobDDMMYY: ddmmyy(radky); break;
    default: return;
    }
}

// Kind 5: a header line, then one line per statement line, numbered from the
// last line up; the statement takes the number after the account's last one.
void Importer::csv(const QStringList& radky)
{
    const auto data = DatoveRadky(radky, 1);
    k_.importOK = true;
    if (data.empty()) return;
    ++k_.pocetHlav;
    HlavaVypisu h;
    h.kniha = k_.ucet.kod;
    h.vypis = dalsiVypis();
    h.kurz = Currency::fromInt(1);
    int cislo = int(data.size());
    cisloRadku_ = 1;
    // Every line is read before anything is written: a bad line or a repeat
    // of a statement already in leaves nothing behind.
    std::vector<RadekVypisu> nactene;
    const QString maska = QStringLiteral("YYYY-MM-DD");
    for (const auto& [cisloVSouboru, radek] : data) {
        cisloRadku_ = cisloVSouboru;
        // fields 14 to 18 are texts a bank may leave off the line's end
        const QStringList f = pole(radek, 13, 18);
        RadekVypisu l;
        l.kniha = h.kniha;
        l.vypis = h.vypis;
        l.radek = cislo--;
        l.popis = f.at(0).left(30);
        l.poznamka = f.at(0).left(50);
        l.datum = datum(f.at(1), maska);
        l.vsdebet = Cislo(f.at(2));
        l.obrat = castka(f.at(3));
        const int lomitko = int(f.at(5).indexOf(QLatin1Char('/')));
        if (lomitko >= 0) {
            l.cisloPuctu = f.at(5).left(lomitko);
            l.smerP = f.at(5).mid(lomitko + 1, 4);
        } else {
            l.cisloPuctu = f.at(5).left(40);
            l.smerP = QStringLiteral("0000");
        }
        // A line without its value date is valued on its own date.
        l.valuta = f.at(6).trimmed().isEmpty() ? l.datum : datum(f.at(6), maska);
        l.varsym = Cislo(f.at(7));
        l.obratCM = castka(f.at(8));
        l.mena = f.at(9).left(3);
        l.nazevPuctu = f.at(10).left(30);
        l.ksym = f.at(11).left(4);
        l.specsym = Cislo(f.at(12));
        l.text11 = f.at(14).left(40);
        l.text12 = f.at(15).left(40);
        l.text13 = f.at(16).left(40);
        l.text14 = f.at(17).left(40);
        if (!h.datum.isValid() || l.datum > h.datum) h.datum = l.datum;
        pripocti(l.obrat);
        nactene.push_back(l);
    }
    if (opakovany(nactene)) return;
    for (RadekVypisu& l : nactene) zapis(l);
    h.obratyCR = kredit_;
    h.obratyDB = debet_;
    h.pol = int(data.size());
    ZapisHlavuVypisu(k_, h);
}

// Kind 6: three header lines; the statement's account is checked on the
// first data line, its closing balance read there too.
void Importer::csvUcet(const QStringList& radky)
{
    const auto data = DatoveRadky(radky, 3);
    if (data.empty()) {
        k_.importOK = true;
        return;
    }
    ++k_.pocetHlav;
    HlavaVypisu h;
    h.kniha = k_.ucet.kod;
    h.vypis = dalsiVypis();
    h.kurz = Currency::fromInt(1);
    int cislo = int(data.size());
    bool prvni = true;
    std::vector<RadekVypisu> nactene;
    for (const auto& [cisloVSouboru, radek] : data) {
        cisloRadku_ = cisloVSouboru;
        // the note and the texts (fields 12 to 14) may be left off the line's end
        const QStringList f = pole(radek, 11, 14);
        if (prvni) {
            const QString zvoleny = k_.ucet.cisloUctu + QLatin1Char('/') + k_.ucet.smer.trimmed();
            if (f.at(0) != zvoleny &&
                !k_.dotazy.Otazka(QStringLiteral("POZOR ! Nesouhlasí číslo účtu výpisu ") + f.at(0) + QLatin1Char('\n') +
                                      QStringLiteral("s vybraným účtem pro import ") + zvoleny + QStringLiteral(" !") +
                                      QLatin1Char('\n') + QStringLiteral("Pokračovat v načítání výpisu ?"),
                                  false))
                return;
            h.konStav = castka(f.at(4));
        }
        prvni = false;
        RadekVypisu l;
        l.kniha = h.kniha;
        l.vypis = h.vypis;
        l.radek = cislo--;
        l.datum = l.valuta = datum(f.at(1), QStringLiteral("DD.MM.YYYY"));
        l.obrat = castka(f.at(2));
        l.mena = f.at(3).left(3);
        l.cisloPuctu = f.at(5).left(40);
        l.smerP = f.at(6).left(4);
        l.nazevPuctu = f.at(7).left(30);
        l.ksym = f.at(8).left(4);
        l.varsym = Cislo(f.at(9));
        l.specsym = Cislo(f.at(10));
        l.poznamka = f.at(11).left(50);
        l.text11 = f.at(12).left(40);
        l.popis = f.at(13).trimmed().left(30);
        if (l.popis.isEmpty()) l.popis = l.nazevPuctu.isEmpty() ? l.poznamka.left(30) : l.nazevPuctu;
        if (!h.datum.isValid() || l.datum > h.datum) h.datum = l.datum;
        pripocti(l.obrat);
        nactene.push_back(l);
    }
    if (opakovany(nactene)) {
        k_.importOK = true;
        return;
    }
    for (RadekVypisu& l : nactene) zapis(l);
    h.obratyCR = kredit_;
    h.obratyDB = debet_;
    h.pocStav = h.konStav - h.obratyCR + h.obratyDB;
    h.pol = int(data.size());
    ZapisHlavuVypisu(k_, h);
    k_.importOK = true;
}

// Kind 18: each "51" opens a statement with its balances, the "52" after it
// are its lines; every statement gets its own head and its own totals.
void Importer::zaznamy5152(const QStringList& radky)
{
    Currency kurz;
    for (const QString& surovy : radky) {
        ++cisloRadku_;
        const QString r = surovy.trimmed();
        const QString typ = r.left(2);
        if (typ == QLatin1String("51")) {
            uzavri5152();
            if (r.size() < 74) chyba(QStringLiteral("záznam je zkrácený (%1 znaků místo nejméně 74)").arg(r.size()));
            HlavaVypisu h;
            h.kniha = k_.ucet.kod;
            h.datum = datum(Pole(r, 19, 26), QStringLiteral("YYYYMMDD"));
            h.vypis = Cislo(Pole(r, 27, 29)) + k_.ucet.posunVypis;
            if (h.vypis <= 0) chyba(QStringLiteral("výpis nemá číslo"));
            h.pocStav = setiny(Pole(r, 43, 57));
            if (Pole(r, 58, 58) == QLatin1String("-")) h.pocStav = -h.pocStav;
            h.konStav = setiny(Pole(r, 59, 73));
            if (Pole(r, 74, 74) == QLatin1String("-")) h.konStav = -h.konStav;
            hlava_ = h;
            radekHlavy_ = cisloRadku_;
            kredit_ = debet_ = kurz = Currency();
            radek_ = 0;
            ++k_.pocetHlav;
            preskocit_ = HlasDuplicitu(k_, h.kniha, h.vypis);
            k_.vypis = h.vypis;
        } else if (typ == QLatin1String("52")) {
            if (!hlava_) chyba(QStringLiteral("řádek výpisu \"52\" před hlavičkou \"51\""));
            if (r.size() < 65) chyba(QStringLiteral("záznam je zkrácený (%1 znaků místo nejméně 65)").arg(r.size()));
            Currency c = setiny(Pole(r, 51, 65));
            if (Pole(r, 47, 47) == QLatin1String("0")) c = -c;
            pripocti(c);
            ++radek_;
            if (preskocit_) continue;
            RadekVypisu l;
            l.kniha = hlava_->kniha;
            l.vypis = hlava_->vypis;
            l.radek = radek_;
            // Fixed positions pad their texts with blanks; the blanks are no part of them.
            l.cisloPuctu = Pole(r, 24, 39).trimmed();
            l.smerP = Pole(r, 43, 46).trimmed();
            l.mena = Pole(r, 48, 50);
            l.obrat = c;
            l.varsym = Cislo(Pole(r, 118, 127));
            l.ksym = Pole(r, 144, 147).trimmed();
            l.specsym = Cislo(Pole(r, 148, 157));
            l.datum = l.valuta = datum(Pole(r, 176, 183), QStringLiteral("YYYYMMDD"));
            // A line without its entry date was entered on its value date.
            l.datodUct = Pole(r, 184, 191).trimmed().isEmpty() ? l.datum : datum(Pole(r, 184, 191), QStringLiteral("YYYYMMDD"));
            l.nazevPuctu = Pole(r, 210, 239).trimmed();
            l.poznamka = Pole(r, 240, 269).trimmed();
            l.popis = Pole(r, 410, 439).trimmed();
            if (l.mena.trimmed() != QLatin1String("CZK")) {
                if (kurz.isZero()) {
                    const Currency z = k_.p.kurz ? k_.p.kurz(hlava_->datum, l.mena) : Currency();
                    if (z > Currency()) {
                        kurz = z;
                    } else {
                        QString hodnota;
                        if (k_.dotazy.Zadani(QStringLiteral("Zadání kurzu ") + hlava_->datum.toString(DenMesicRok),
                                             QStringLiteral("Zadej kurz ") + l.mena, hodnota))
                            kurz = KurzZTextu(hodnota);
                    }
                    hlava_->kurz = kurz;
                }
                const Currency pouzity = kurz.isZero() ? Currency::fromInt(1) : kurz;
                if (pouzity != Currency::fromInt(1)) {
                    l.kurz = pouzity;
                    l.obratCM = c;
                    l.obrat = CastkaKurzem(k_, cisloRadku_, c, pouzity, 2);
                }
            }
            zapis(l);
        }
    }
    uzavri5152();
    k_.importOK = true;
}

void Importer::uzavri5152()
{
    if (!hlava_) return;
    HlavaVypisu h = *hlava_;
    hlava_.reset();
    if (preskocit_) return;
    h.obratyCR = kredit_;
    h.obratyDB = debet_;
    h.pol = radek_;
    KontrolujZustatky(k_, radekHlavy_, h);
    ZapisHlavuVypisu(k_, h);
}

// Kind 28: one statement, its number, currency and closing balance on the
// first row; the opening balance follows from the turnovers.
void Importer::ddmmyy(const QStringList& radky)
{
    const auto data = DatoveRadky(radky, 0);
    if (data.empty()) {
        cisloRadku_ = 1;
        chyba(QStringLiteral("soubor neobsahuje žádný řádek výpisu"));
    }
    const auto desetinne = [](QString s) { return s.trimmed().replace(QLatin1Char('.'), QLatin1Char(',')); };
    cisloRadku_ = data.front().first;
    const QString prvni = data.front().second.trimmed();
    if (prvni.size() < 82) chyba(QStringLiteral("záznam je zkrácený (%1 znaků místo nejméně 82)").arg(prvni.size()));
    HlavaVypisu h;
    h.kniha = k_.ucet.kod;
    bool ok = false;
    int64_t cislo = Pole(prvni, 47, 48).trimmed().toLongLong(&ok);
    if (!ok) cislo = 1;
    h.vypis = cislo + k_.ucet.posunVypis;
    h.konStav = castka(desetinne(Pole(prvni, 51, 66)));
    const QString mena = Pole(prvni, 42, 44);
    Currency kurz = Currency::fromInt(1);
    ++k_.pocetHlav;
    k_.vypis = h.vypis;
    if (HlasDuplicitu(k_, h.kniha, h.vypis)) {
        k_.importOK = true;
        return;
    }
    if (mena != QLatin1String("CZK")) {
        QString hodnota;
        if (!k_.dotazy.Zadani(QStringLiteral("Zadání kurzu"), QStringLiteral("Zadej kurz ") + mena + QLatin1Char(':'), hodnota))
            hodnota = QStringLiteral("1");
        kurz = KurzZTextu(hodnota);
    }
    int n = 0;
    int cisloVSouboru = 0;
    for (const QString& surovy : radky) {
        ++cisloVSouboru;
        const QString r = surovy.trimmed();
        if (r.isEmpty()) continue;
        cisloRadku_ = cisloVSouboru;
        if (r.size() < 82) chyba(QStringLiteral("záznam je zkrácený (%1 znaků místo nejméně 82)").arg(r.size()));
        RadekVypisu l;
        l.kniha = h.kniha;
        l.vypis = h.vypis;
        l.radek = ++n;
        l.datum = l.valuta = l.datodUct = PrevedDatum(Pole(r, 45, 50), QStringLiteral("DDMMYY"));
        const Currency c = castka(desetinne(Pole(r, 67, 82)));
        l.obrat = c;
        l.cisloPuctu = Pole(r, 86, 101).trimmed();
        l.smerP = Pole(r, 102, 105).trimmed();
        l.ksym = Pole(r, 108, 111).trimmed();
        l.varsym = Cislo(Pole(r, 112, 121));
        l.specsym = Cislo(Pole(r, 122, 131));
        l.nazevPuctu = Pole(r, 132, 161).trimmed();
        l.popis = Pole(r, 176, 205).trimmed();
        l.poznamka = l.popis.trimmed();
        l.mena = mena;
        l.kurz = kurz;
        if (mena != QLatin1String("CZK")) {
            l.obratCM = c;
            l.obrat = CastkaKurzem(k_, cisloRadku_, c, kurz, 2);
        }
        zapis(l);
        pripocti(c);
        h.datum = l.datum;
    }
    h.obratyCR = kredit_;
    h.obratyDB = debet_;
    h.pocStav = h.konStav - h.obratyCR + h.obratyDB;
    h.kurz = kurz;
    h.pol = n;
    ZapisHlavuVypisu(k_, h);
    k_.importOK = true;
}

} // namespace vypisradkove_detail

bool JeRadkovy(int zpusob)
{
    return zpusob == ZpusobCSV || zpusob == ZpusobCSVUcet || zpusob == Zpusob5152 || zpusob == ZpusobDDMMYY;
}

void NactiVypisRadkovy(KontextImportu& k, int zpusob, const QStringList& radky)
{
    vypisradkove_detail::Importer(k, zpusob).Proved(radky);
}

} // namespace bv
