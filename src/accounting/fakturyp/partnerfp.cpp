/*
 * Fills the entry of a received invoice from a partner firm's invoice file. NactiFakturuPF checks
 * the whole file before it changes the entry, then copies the head into u221 and appends to u222
 * one line for each VAT rate with a nonzero base. It also reports the path of the head file and,
 * when SouborRadkuPF finds a name that exists on disk, the path of the matching line file, whose
 * contents are not read here.
 */
#include "accounting/fakturyp/partnerfp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"

namespace fp {

namespace {

// The columns a file must have. NactiFakturuPF reads no others, so a column newly copied there
// belongs here too.
const char* const kPole[] = {"Faktura", "DatVyst", "DatSplat", "KSym", "CisloObj", "Mena", "Kurz", "KoefKurzu", "FormaUhr",
                             "KcND", "KcBD11", "KcBD12", "KcBD13", "KcBD14", "KcBD1", "KcDPH1", "KcBD2", "KcDPH2", "KcBD3",
                             "KcDPH3", "KcCelC", "FaktCelk", "DPH1", "DPH2", "DPH3"};

} // namespace

// Only the file name is changed, not the folder: "fv1_123.dat" becomes "FV2_123.dat" beside it. A
// name without the mark, in either letter case, gives an empty path.
QString SouborRadkuPF(const QString& hlava)
{
    const QFileInfo i(hlava);
    static const QRegularExpression fv1(QStringLiteral("FV1_"), QRegularExpression::CaseInsensitiveOption);
    if (!i.fileName().contains(fv1)) return {};
    QString jmeno = i.fileName();
    jmeno.replace(fv1, QStringLiteral("FV2_"));
    return i.dir().filePath(jmeno);
}

bool NactiFakturuPF(const QString& cesta, MemTable& u221, MemTable& u222, SouboryPF& soubory, QString& chyba)
{
    MemTable pf(QStringLiteral("PF1"));
    if (!QFileInfo::exists(cesta) || !pf.loadFromFile(cesta) || pf.IsEmpty()) {
        chyba = QStringLiteral("Soubor ") + cesta + QStringLiteral(" není dokladem partnerské firmy !");
        return false;
    }
    for (const char* p : kPole)
        if (!pf.hasField(QLatin1String(p))) {
            chyba = QStringLiteral("Soubor ") + cesta + QStringLiteral(" nemá pole ") + QLatin1String(p) + QStringLiteral(" !");
            return false;
        }
    pf.First();
    auto kc = [&](const char* p) { return pf.FieldByName(QLatin1String(p)).isNull() ? Currency() : pf.FieldByName(QLatin1String(p)).AsCurrency(); };
    // An edit already in progress is continued rather than started again; either way the Post
    // below ends it.
    const bool upravuje = u221.state() != MemTable::State::Browse;
    if (!upravuje) u221.Edit();
    auto do221 = [&](const char* cil, const char* zdroj) { u221.FieldByName(QLatin1String(cil)).setValue(pf.FieldByName(QLatin1String(zdroj)).AsVariant()); };
    do221("DATVYST", "DatVyst");
    u221.FieldByName(QStringLiteral("VARSYM")).setValue(pf.FieldByName(QStringLiteral("Faktura")).AsVariant());
    for (const char* p : {"KSym", "CisloObj", "Mena", "Kurz", "KoefKurzu", "FormaUhr", "DatSplat", "KcND", "KcBD1", "KcDPH1",
                          "KcBD2", "KcDPH2", "KcBD3", "KcDPH3", "KcCelC", "FaktCelk", "DPH1", "DPH2", "DPH3"})
        do221(QByteArray(p).toUpper().constData(), p);
    // A null part counts as zero: 100, null, 50 and null give 150.
    u221.FieldByName(QStringLiteral("KCBD0")).setAsCurrency(kc("KcBD11") + kc("KcBD12") + kc("KcBD13") + kc("KcBD14"));
    // The file brings no VAT date, so the period follows the date already in the head; without a
    // valid one the period stays as it was.
    const QDate datDPH = u221.FieldByName(QStringLiteral("DATDPH")).AsDate();
    if (datDPH.isValid()) u221.FieldByName(QStringLiteral("OBDOBIDPH")).setValue(int(VratObdobiDPH(datDPH)));
    u221.Post();

    // A new line not yet posted is dropped, while an edited one is posted, before lines are
    // appended.
    if (u222.state() == MemTable::State::Insert) u222.Cancel();
    else if (u222.state() == MemTable::State::Edit) {
        try {
            u222.Post();
        } catch (const MemTableAbort&) {
        }
    }
    int radek = 0;
    // Ties each base to its VAT amount, rate and line type. With KcBD1 zero, KcBD2 1000, KcDPH2
    // 210 and DPH2 21, the first line appended has RADEK 1, type 310, base 1000 and VAT 210.
    const struct {
        const char *zaklad, *dph, *sazba, *typ;
    } sazby[] = {{"KcBD1", "KcDPH1", "DPH1", "315"}, {"KcBD2", "KcDPH2", "DPH2", "310"}, {"KcBD3", "KcDPH3", "DPH3", "318"}};
    for (const auto& s : sazby) {
        if (kc(s.zaklad).isZero()) continue;
        try {
            u222.Append();
            u222.FieldByName(QStringLiteral("RADEK")).setValue(++radek);
            u222.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("nákup zboží"));
            u222.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(s.typ));
            u222.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc(s.sazba));
            u222.FieldByName(QStringLiteral("KCBD")).setAsCurrency(kc(s.zaklad));
            u222.FieldByName(QStringLiteral("KCDPH")).setAsCurrency(kc(s.dph));
            u222.Post();
        } catch (const MemTableAbort&) {
            // A line whose entry was aborted is cancelled and the loop goes on to the next rate.
            if (u222.state() != MemTable::State::Browse) u222.Cancel();
        }
    }
    soubory.hlava = cesta;
    const QString r = SouborRadkuPF(cesta);
    soubory.radky = !r.isEmpty() && QFileInfo::exists(r) ? r : QString();
    return true;
}

} // namespace fp
