#include "shared/text/dates.h"
#include <QSet>
#include <QtEndian>
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/udp.h"
#include "platform/ui.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/modulforma.h"
#include "platform/programtime.h"

namespace {

const MemTable* g_uc31 = nullptr;
const MemTable* g_mc02 = nullptr;

// Digits only, 1..maxLen of them.
bool cislice(const QString& s, int maxLen, int& out)
{
    if (s.isEmpty() || s.size() > maxLen) return false;
    int v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + c.digitValue();
    }
    out = v;
    return true;
}

// day.month.year read as the program's short date format d.M.yyyy reads it; a
// year of one or two digits falls into the 100 years around today.
QDate ctiDatum(QString d, QString m, QString y)
{
    d = d.trimmed();
    m = m.trimmed();
    y = y.trimmed();
    int dd = 0, mm = 0, yy = 0;
    if (!cislice(d, 2, dd) || !cislice(m, 2, mm) || !cislice(y, 4, yy)) return {};
    if (y.size() <= 2) {
        const int base = programtime::today().year() - 50;
        yy += base / 100 * 100;
        if (yy < base) yy += 100;
    }
    return QDate(yy, mm, dd);
}

} // namespace

void NastavCiselnikObdobiUc(const MemTable* uc31) { g_uc31 = uc31; }
void NastavCiselnikSvatku(const MemTable* mc02) { g_mc02 = mc02; }

namespace {

QSet<QDate> datumySvatku(const MemTable* mc02)
{
    QSet<QDate> svatky;
    if (!mc02 || !mc02->isActive()) return svatky;
    const int pole = mc02->fieldIndex(QStringLiteral("DATUM"));
    if (pole >= 0)
        for (int r = 0; r < mc02->RecordCount(); ++r) svatky.insert(mc02->valueAt(r, pole).toDate());
    return svatky;
}

} // namespace

namespace {

QString& seznamSvatku()
{
    static QString t;
    return t;
}

}   // namespace

void RegistrujSeznamSvatku(const QString& tabulka)
{
    seznamSvatku() = tabulka;
}

QSet<QDate> NactiSvatky()
{
    MemTable* t = nullptr;
    QString klice;
    if (seznamSvatku().isEmpty()) return {};
    if (TModulForma* vlastnik = VlastnikCis(seznamSvatku())) vlastnik->NastavCis(seznamSvatku(), t, klice);
    return datumySvatku(t);
}

int32_t VratObdobi(const QDate& datum)
{
    if (!datum.isValid()) return 189912;
    return datum.year() * 100 + datum.month();
}

int32_t VratObdobiUc(const QDate& datum)
{
    const int32_t obdobi = VratObdobi(datum);
    if (g_uc31 && g_uc31->isActive() && g_uc31->RecordCount() > 0) {
        const QVariant v = g_uc31->Lookup(QStringLiteral("OBDOBI"), obdobi, QStringLiteral("OBDOBIUC"));
        if (v.isValid() && !v.isNull()) return v.toInt();
    }
    return obdobi;
}

int32_t VratObdobiDPH(const QDate& datum)
{
    if (TH002.PlatceDPH.str() == QLatin1String("N") || !datum.isValid()) return 0;
    if (TH002.PlatceDPH.str() == QLatin1String("Q")) return datum.year() * 100 + (datum.month() - 1) / 3 + 1;
    return datum.year() * 100 + datum.month();
}

bool PodatelJePravnickaOsoba()
{
    return !TU001.NazevPO1.str().trimmed().isEmpty() || TU001.PrijmFO.str().trimmed().isEmpty();
}

QChar DruhObdobiKH()
{
    const QString kh = TH002.PeriodaKH.str().trimmed().toUpper();
    if (kh == QLatin1String("N")) return u'N';
    const bool pravnicka = !TU001.NazevPO1.str().trimmed().isEmpty();
    const bool fyzicka = !pravnicka && !TU001.PrijmFO.str().trimmed().isEmpty();
    if (pravnicka) return u'M';
    if (fyzicka && kh != QLatin1String("M") && kh != QLatin1String("Q"))
        return TH002.PlatceDPH.str() == QLatin1String("Q") ? u'Q' : u'M';
    return kh == QLatin1String("Q") ? u'Q' : u'M';
}

int32_t VratObdobiKH(const QDate& datum)
{
    const QChar druh = DruhObdobiKH();
    if (druh == u'N' || !datum.isValid() || datum.year() < 2016) return 0;
    if (druh == u'Q') return datum.year() * 100 + (datum.month() - 1) / 3 + 1;
    return datum.year() * 100 + datum.month();
}

QDate VratKonecObdobi(int32_t obdobi)
{
    if (obdobi < 190001 || obdobi > 209912) obdobi = TU001.Obdobi;
    return PrevedDatum(QString::number(obdobi) + QStringLiteral("01"), QStringLiteral("YYYYMMDD")).addMonths(1).addDays(-1);
}

QDate CtiZadaneDatum(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

QDate PrevedDatum(const QString& text, const QString& maska)
{
    QString d, m, y;
    if (maska == QLatin1String("YYMMDD")) {
        d = text.mid(4, 2); m = text.mid(2, 2); y = QStringLiteral("20") + text.mid(0, 2);
    } else if (maska == QLatin1String("DDMMYY")) {
        d = text.mid(0, 2); m = text.mid(2, 2); y = QStringLiteral("20") + text.mid(4, 2);
    } else if (maska == QLatin1String("DD.MM.YYYY") || maska == QLatin1String("DD-MM-YYYY")) {
        d = text.mid(0, 2); m = text.mid(3, 2); y = text.mid(6, 4);
    } else if (maska == QLatin1String("D.M.YYYY")) {
        const qsizetype p1 = text.indexOf(QLatin1Char('.'));
        const qsizetype p2 = p1 >= 0 ? text.indexOf(QLatin1Char('.'), p1 + 1) : -1;
        if (p2 < 0) return programtime::today();
        d = text.left(p1); m = text.mid(p1 + 1, p2 - p1 - 1); y = text.mid(p2 + 1);
    } else if (maska == QLatin1String("YYYYMMDD") || maska == QLatin1String("YYYY-MM-DD")) {
        QString t = text;
        if (maska == QLatin1String("YYYY-MM-DD")) t.remove(QLatin1Char('-'));
        d = t.mid(6, 2); m = t.mid(4, 2); y = t.mid(0, 4);
        int mm = 0;
        if (cislice(m.trimmed(), 2, mm) && mm > 12) {
            int yy = 0;
            y = QString::number((cislice(y.trimmed(), 4, yy) ? yy : TS001.Rok) + 1);
            m = QString::number(mm - 12);
        }
    } else {
        return programtime::today();
    }
    if (d.size() == 1) d.prepend(QLatin1Char('0'));
    if (m.size() == 1) m.prepend(QLatin1Char('0'));
    const QDate datum = ctiDatum(d, m, y);
    return datum.isValid() ? datum : programtime::today();
}

QString DoplnDatum(const QString& text) { return DoplnDatum(text, programtime::today()); }

QString DoplnDatum(const QString& text, const QDate& dnes)
{
    if (text.isEmpty()) return text;
    const QString mes = QString::number(dnes.month());
    const QString rok = QString::number(dnes.year());
    const qsizetype tecek = text.count(QLatin1Char('.'));
    const bool naKonci = text.endsWith(QLatin1Char('.'));
    QString uplne = text;
    if (tecek == 0) uplne = text + QLatin1Char('.') + mes + QLatin1Char('.') + rok;
    else if (tecek == 1 && naKonci) uplne = text + mes + QLatin1Char('.') + rok;
    else if (tecek == 1) uplne = text + QLatin1Char('.') + rok;
    else if (tecek == 2 && naKonci) uplne = text + rok;
    // A whole date is shown as every date of the program is; what is no date
    // stays as typed, for the message that names it.
    const QDate d = QDate::fromString(uplne.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : uplne;
}

QDate PosunNaPracovniDen(const QDate& splatnost)
{
    if (!splatnost.isValid()) return splatnost;
    const int den = splatnost.dayOfWeek();
    if (den != Qt::Saturday && den != Qt::Sunday) return splatnost;
    const QString text = QStringLiteral("Datum splatnosti je ") + (den == Qt::Saturday ? QStringLiteral("sobota") : QStringLiteral("nedělě"))
                         + QStringLiteral(" !\rPosunout na nejbližší pracovní den ?");
    if (!ui::Question(text, QStringLiteral("Upozornění"))) return splatnost;
    return splatnost.addDays(den == Qt::Saturday ? 2 : 1);
}

int SpoctiDny(int druh, const QDate& d1, const QDate& d2)
{
    if (druh < 0 || druh > 6 || !d1.isValid() || !d2.isValid()) return 0;
    QDate od = qMin(d1, d2), doD = qMax(d1, d2);
    const QSet<QDate> svatky = datumySvatku(g_mc02);
    int pocet = 0;
    for (QDate d = od; d <= doD; d = d.addDays(1)) {
        const int den = d.dayOfWeek();
        const int trida = den == Qt::Saturday ? 1 : den == Qt::Sunday ? 2 : svatky.contains(d) ? 3 : 0;
        switch (druh) {
        case 0: case 1: case 2: case 3: pocet += trida == druh; break;
        case 4: pocet += trida == 0 || trida == 3; break;
        case 5: pocet += trida == 1 || trida == 2; break;
        case 6: pocet += trida != 0; break;
        }
    }
    return pocet;
}

bool NactiCasNTP(QDateTime& cas)
{
    const QString klic = QStringLiteral("\\Software\\Korvantis\\NTP");
    const QString server = settings::read(klic, QStringLiteral("Server"), QStringLiteral("pool.ntp.org")).toString();
    const int timeout = settings::read(klic, QStringLiteral("Timeout"), 1500).toInt();
    return NactiCasNTP(cas, server, 123, timeout > 0 ? timeout : 1500);
}

bool NactiCasNTP(QDateTime& cas, const QString& server, quint16 port, int timeoutMs)
{
    // Seconds from 1.1.1900 (NTP's era) to 1.1.1970.
    constexpr quint64 Posun1970 = 2208988800ULL;
    if (server.trimmed().isEmpty()) return false;

    QByteArray dotaz(48, '\0');
    dotaz[0] = 0x1B;   // version 3, client
    // Our transmit time comes back as the server's originate time: an answer that
    // does not carry it is not an answer to us.
    const quint64 ted = quint64(programtime::msecsSinceEpoch());
    const quint64 odeslano = ((ted / 1000 + Posun1970) << 32) | ((ted % 1000) * 0x100000000ULL / 1000);
    qToBigEndian(odeslano, dotaz.data() + 40);
    QByteArray odpoved;
    const bool prislo = net::udpDotaz(server, port, dotaz, timeoutMs, [&](const QByteArray& d) {
        if (d.size() < 48 || qFromBigEndian<quint64>(d.constData() + 24) != odeslano) return false;
        odpoved = d;
        return true;
    });
    if (!prislo) return false;

    const int rezim = odpoved[0] & 0x07;
    const int stratum = uchar(odpoved[1]);
    const quint64 vysilani = qFromBigEndian<quint64>(odpoved.constData() + 40);
    const quint64 sekundy = vysilani >> 32;
    if (rezim != 4 || stratum < 1 || stratum > 15 || sekundy < Posun1970) return false;
    const qint64 ms = qint64(sekundy - Posun1970) * 1000 + qint64((vysilani & 0xFFFFFFFFULL) * 1000 >> 32);
    cas = QDateTime::fromMSecsSinceEpoch(ms);
    return true;
}

double VratSazbuDPH1(const QDate& datum)
{
    if (Volby.PevneSazbyDPH || datum > QDate(2012, 12, 31)) return 21;
    if (datum > QDate(2009, 12, 31)) return 20;
    if (datum > QDate(2004, 4, 30)) return 19;
    if (datum > QDate(1994, 12, 31)) return 22;
    // The basic rate was 23 % until the end of 1994.
    if (datum > QDate(1993, 12, 31)) return 23;
    return TH002.DPH2;
}

double VratSazbuDPH2(const QDate& datum)
{
    if (Volby.PevneSazbyDPH) return 10;
    if (datum >= QDate(2024, 1, 1)) return 12;
    if (datum > QDate(2012, 12, 31)) return 15;
    if (datum > QDate(2011, 12, 31)) return 14;
    if (datum > QDate(2009, 12, 31)) return 10;
    if (datum > QDate(2007, 12, 31)) return 9;
    if (datum > QDate(1993, 12, 31)) return 5;
    return TH002.DPH1;
}

double VratSazbuDPH3(const QDate& datum)
{
    if (datum >= QDate(2024, 1, 1)) return 12;
    if (datum > QDate(2014, 12, 31)) return 10;
    return 0;
}
