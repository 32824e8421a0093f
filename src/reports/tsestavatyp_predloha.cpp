// Reading template lines into the report's model and writing the model back
// as template lines.
#include "reports/tsestavatyp.h"
#include <cmath>
#include <unordered_map>
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"

namespace {

// The first field of a line as its kind (a code standing alone is the whole line).
QString lineKind(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.left(comma);
}

QString quotedText(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
QString numberText(qint64 v) { return QString::number(v); }

} // namespace

TSiReportElement* TSestavaTyp::PridejPrvekOddilu(TOddilSestavy* Oddil, const QString& Radek)
{
    auto* e = new TSiReportElement(this);
    Oddil->PridejPrvek(e);   // owned by the section before it reads, so nothing leaks on a failure
    e->SetPTS(Radek);
    return e;
}

TPolSkup* TSestavaTyp::PridejSkupinu(int k, const QString& Vyraz, bool NovaStr, int VyskaHlavy, bool Hlava,
                                     int VyskaPaty, bool Pata)
{
    auto g = std::make_unique<TPolSkup>();
    g->IdSku = k;
    g->IdPolT = VytvorOdkazPolozky(Vyraz);
    g->NsNs = NovaStr;
    g->GRowNumber = 1;
    g->GGroupNumber = 1;
    auto section = [&](qint64 index, int height, bool visible) {
        auto o = std::make_unique<TOddilSestavy>();
        o->FIndexOdd = int(index);   // a hostile group number wraps here; it only labels the section
        o->OWidth = 50;
        o->OHeight = height;
        o->OVisible = visible;
        return Oddily.Add(std::move(o));
    };
    g->OddS = section(5 + 2 * qint64(k), VyskaHlavy, Hlava);
    g->OddU = section(6 + 2 * qint64(k), VyskaPaty, Pata);
    TPolSkup* r = g.get();
    Skupiny.Add(QStringLiteral("Skupina ") + QString::number(qint64(k) + 1), std::move(g));
    return r;
}

void TSestavaTyp::ZrusSkupinu(int k)
{
    std::unique_ptr<TPolSkup> g = Skupiny.Take(k);
    if (!g) return;
    Oddily.Remove(g->OddU);
    Oddily.Remove(g->OddS);
}

void TSestavaTyp::VyprazdniRadky(QStringList& RadkyPredl)
{
    Oddily.VyprazdniOddily();
    for (int k = Skupiny.Count() - 1; k >= 0; --k) ZrusSkupinu(k);
    RadkyPredl.clear();
}

// ---------------------------------------------------------------- reading

void TSestavaTyp::applySectionSetting(int section, bool visible, int height, int flags)
{
    TOddilSestavy* o = Oddily.Oddil(section);
    o->OVisible = visible;
    o->OHeight = height;
    o->OPocetSloup = FiktPocetSloup;
    o->OMeziSloupci = FiktMeziSloupci;
    const bool b0 = flags & 1, b1 = flags & 2;
    switch (section) {
    case 0: NovaStrZacatek = b0; break;
    case 1:
        NePrvniHlava = b0;
        NePosledniHlava = b1;
        break;
    case 2: NoveTeloNovaStr = b0; break;
    case 3:
        NovaStrKonec = b0;
        KonecKPate = b1;
        break;
    case 4:
        NePosledniPata = b0;
        PouzePrvniPata = b1;
        break;
    default: break;
    }
}

int TSestavaTyp::sectionFlags(int section) const
{
    switch (section) {
    case 0: return NovaStrZacatek ? 1 : 0;
    case 1: return (NePrvniHlava ? 1 : 0) + 2 * (NePosledniHlava ? 1 : 0);
    case 2: return NoveTeloNovaStr ? 1 : 0;
    case 3: return (NovaStrKonec ? 1 : 0) + 2 * (KonecKPate ? 1 : 0);
    case 4: return (NePosledniPata ? 1 : 0) + 2 * (PouzePrvniPata ? 1 : 0);
    default: return 0;
    }
}

void TSestavaTyp::readSetting(QString l)
{
    VezmiPolozkuRadku(l);
    switch (VezmiCisloRadku(l, -1)) {
    case 0: {
        const QString d = VezmiPolozkuRadku(l);
        if (!d.isEmpty() && !FVEditoru) FPopis = d;
        break;
    }
    case 1:
        FVerze = VezmiCisloRadku(l, 0);
        FPodVerze = VezmiCisloRadku(l, 0);
        FRevize = VezmiCisloRadku(l, 0);
        break;
    case 2:
        if (JeDetail()) {
            // a detail prints on its master's paper: orientation, size and margins are skipped
            for (int i = 0; i < 7; ++i) VezmiPolozkuRadku(l);
        } else {
            TNastaveniStrany& p = NastaveniStrany;
            const int code = std::max(0, VezmiCisloRadku(l, 0));
            p.Orientace = code & 1;
            p.ZmenaOrientace = code > 1;
            if (FVerze > 0) {
                // older templates have no paper size; a missing size keeps the one set
                p.SirkaPapiru = VezmiCisloRadku(l, p.SirkaPapiru);
                p.VyskaPapiru = VezmiCisloRadku(l, p.VyskaPapiru);
            }
            p.OkrajLevy = VezmiCisloRadku(l, 0);
            p.OkrajPravy = VezmiCisloRadku(l, 0);
            p.OkrajHorni = VezmiCisloRadku(l, 0);
            p.OkrajDolni = VezmiCisloRadku(l, 0);
        }
        FiktPocetSloup = std::max(1, VezmiCisloRadku(l, 1));
        FiktMeziSloupci = VezmiCisloRadku(l, 0);
        FiktMeziRadky = VezmiCisloRadku(l, 0);
        break;
    case 3: {
        const int section = VezmiCisloRadku(l, -1);
        if (section < 0 || section > 4) break;
        const bool visible = VezmiPriznakRadku(l, false);
        const int height = VezmiCisloRadku(l, 0);
        applySectionSetting(section, visible, height, VezmiCisloRadku(l, 0));
        break;
    }
    case 4: {
        const int k = VezmiCisloRadku(l, 0);
        const QString expr = VezmiPolozkuRadku(l);
        const bool head = VezmiPriznakRadku(l, false);
        const int headH = VezmiCisloRadku(l, 0);
        const bool foot = VezmiPriznakRadku(l, false);
        const int footH = VezmiCisloRadku(l, 0);
        const bool page = VezmiPriznakRadku(l, false);
        PridejSkupinu(k, expr, page, headH, head, footH, foot);
        break;
    }
    case 5: FJednotky = VezmiCisloRadku(l, 0); break;
    case 6: {
        FTypRastru = VezmiCisloRadku(l, 0) == 1 ? 1 : 0;
        FRastrX = VezmiCisloRadku(l, 8);
        FRastrY = VezmiCisloRadku(l, 8);
        if (FRastrX <= 0) FRastrX = 8;
        if (FRastrY <= 0) FRastrY = 8;
        FRadkovani = VezmiCisloRadku(l, 0);
        FRoztecZn = VezmiCisloRadku(l, 1);
        showGrid = VezmiPriznakRadku(l, false);
        snapToGrid = VezmiPriznakRadku(l, false);
        if (FTypRastru == 1) {
            // character grid of text printers: the pitch gives the cell width, the spacing the line height
            FGRastrX = FRoztecZn == 1 ? 8.333333f : (FRoztecZn == 2 ? 6.0f : 10.0f);
            FGRastrY = FRadkovani == 1 ? 25.0f : (FRadkovani == 2 ? 33.333332f : 16.666666f);
            FRastrX = int(FGRastrX);
            FRastrY = int(FGRastrY);
        } else {
            FGRastrX = 0;
            FGRastrY = 0;
        }
        break;
    }
    case 7:
        FShowBackground = VezmiPriznakRadku(l, false);
        FPrintBackground = VezmiPriznakRadku(l, false);
        FStretchBackground = VezmiPriznakRadku(l, false);
        FBackgroundX = VezmiCisloRadku(l, 0);
        FBackgroundY = VezmiCisloRadku(l, 0);
        FBackgroundW = VezmiCisloRadku(l, 0);
        FBackgroundH = VezmiCisloRadku(l, 0);
        if (FBackgroundW == 0) FBackgroundW = NastaveniStrany.SirkaPapiru;
        if (FBackgroundH == 0) FBackgroundH = NastaveniStrany.VyskaPapiru;
        FBackground = VezmiPolozkuRadku(l);
        break;
    default: break;   // settings this version does not know are left alone
    }
}

void TSestavaTyp::readFunction(QString l)
{
    VezmiPolozkuRadku(l);
    VezmiPolozkuRadku(l);   // the number: functions are numbered by their order
    const QString name = VezmiPolozkuRadku(l);
    const QString desc = VezmiPolozkuRadku(l);
    const int type = VezmiCisloRadku(l, 0);
    const QString init = VezmiPolozkuRadku(l);
    const int reset = VezmiCisloRadku(l, 0);
    const QString expr = VezmiPolozkuRadku(l);
    const int aggregate = VezmiCisloRadku(l, 0);
    const int digits = VezmiCisloRadku(l, 0);
    const int decimals = VezmiCisloRadku(l, 0);
    const int fmt = VezmiCisloRadku(l, 2);
    auto f = std::make_unique<TRadekFunkce>(Funkce.Count() + 1);
    f->SetParametry(name, desc, expr, type, init, reset, aggregate, digits, decimals, fmt);
    Funkce.PridejFunkci(std::move(f));
}

bool TSestavaTyp::NactiRadky(const QStringList& RadkyPredl)
{
    for (const QString& line : RadkyPredl)
        if (line.size() >= 2 && line[0] == QLatin1Char('I')) readSetting(line);

    Funkce.ZrusVsechnyFunkce();
    for (const QString& line : RadkyPredl)
        if (line.size() >= 2 && line[0] == QLatin1Char('F')) readFunction(line);

    // Section codes: the five fixed ones and "S"/"U" + the group's position.
    std::unordered_map<QString, TOddilSestavy*> sections;
    sections.emplace(QStringLiteral("Z"), Oddily.Oddil(0));
    if (!JeDetail()) sections.emplace(QStringLiteral("H"), Oddily.Oddil(1));
    sections.emplace(QStringLiteral("T"), Oddily.Oddil(2));
    sections.emplace(QStringLiteral("K"), Oddily.Oddil(3));
    if (!JeDetail()) sections.emplace(QStringLiteral("P"), Oddily.Oddil(4));
    for (int k = 0; k < Skupiny.Count(); ++k) {
        sections.emplace(QStringLiteral("S") + QString::number(k), Skupiny.Skupiny(k)->OddS);
        sections.emplace(QStringLiteral("U") + QString::number(k), Skupiny.Skupiny(k)->OddU);
    }
    std::unordered_map<QString, int> details;
    for (int d = 0; d < FDetaily.Count(); ++d) details.emplace(QStringLiteral("D") + QString::number(d), d);
    std::vector<QStringList> detailLines(size_t(FDetaily.Count()));

    for (const QString& line : RadkyPredl) {
        if (line.isEmpty() || line[0] == QLatin1Char('I') || line[0] == QLatin1Char('F')) continue;
        const QString kind = lineKind(line);
        if (const auto s = sections.find(kind); s != sections.end()) {
            PridejPrvekOddilu(s->second, line);
        } else if (const auto d = details.find(kind); d != details.end()) {
            detailLines[size_t(d->second)] << line.mid(kind.size() + 1);
        }
        // any other line, and lines of details that do not exist, are dropped
    }
    for (int d = 0; d < FDetaily.Count(); ++d) FDetaily.Detail(d)->PriradPredlohu(detailLines[size_t(d)]);
    return true;
}

// ---------------------------------------------------------------- writing

QStringList TSestavaTyp::writeTemplate() const
{
    using N = QString (*)(qint64);
    const N n = numberText;
    QStringList out;
    const TNastaveniStrany& p = NastaveniStrany;
    out << QStringLiteral("I,0,") + quotedText(FPopis);
    out << QStringLiteral("I,1,15,62,0");
    out << QStringLiteral("I,2,%1,%2,%3,%4,%5,%6,%7,%8,%9")
               .arg(n(p.Orientace + (p.ZmenaOrientace ? 2 : 0)), n(p.SirkaPapiru), n(p.VyskaPapiru), n(p.OkrajLevy),
                    n(p.OkrajPravy), n(p.OkrajHorni), n(p.OkrajDolni), n(FiktPocetSloup), n(FiktMeziSloupci));
    for (int s = 0; s < 5; ++s) {
        const TOddilSestavy* o = Oddily.Oddil(s);
        out << QStringLiteral("I,3,%1,%2,%3,%4").arg(n(s), n(o->OVisible ? 1 : 0), n(o->OHeight), n(sectionFlags(s)));
    }
    for (int k = 0; k < Skupiny.Count(); ++k) {
        const TPolSkup* g = Skupiny.Skupiny(k);
        out << QStringLiteral("I,4,%1,%2,%3,%4,%5,%6,%7")
                   .arg(n(g->IdSku), quotedText(g->IdPolT), n(g->OddS->OVisible ? 1 : 0), n(g->OddS->OHeight),
                        n(g->OddU->OVisible ? 1 : 0), n(g->OddU->OHeight), n(g->NsNs ? 1 : 0));
    }
    out << QStringLiteral("I,5,") + n(FJednotky);
    out << QStringLiteral("I,6,%1,%2,%3,%4,%5,%6,%7")
               .arg(n(FTypRastru), n(FRastrX), n(FRastrY), n(FRadkovani), n(FRoztecZn), n(showGrid ? 1 : 0),
                    n(snapToGrid ? 1 : 0));
    out << QStringLiteral("I,7,%1,%2,%3,%4,%5,%6,%7,%8")
               .arg(n(FShowBackground ? 1 : 0), n(FPrintBackground ? 1 : 0), n(FStretchBackground ? 1 : 0),
                    n(FBackgroundX), n(FBackgroundY), n(FBackgroundW), n(FBackgroundH), FBackground);
    for (int i = 0; i < Funkce.Count(); ++i) {
        QString name, desc, expr, init;
        int type, reset, aggregate, digits, decimals, fmt;
        Funkce.Funkce(i)->GetParametry(name, desc, expr, type, init, reset, aggregate, digits, decimals, fmt);
        out << QStringLiteral("F,%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                       .arg(n(i), name, quotedText(desc), n(type), quotedText(init), n(reset),
                            quotedText(ZdvojUvozovky(expr)), n(aggregate), n(digits))
                   + n(decimals) + QLatin1Char(',') + n(fmt);
    }
    const char* const codes[] = {"Z", "H", "T", "K", "P"};
    for (int s = 0; s < 5; ++s) {
        const TOddilSestavy* o = Oddily.Oddil(s);
        for (int i = 0; i < o->PocetPrvku(); ++i) {
            const QString line = o->PrvekOddilu(i)->GetPTS(QLatin1String(codes[s]));
            if (!line.isEmpty()) out << line;
        }
    }
    for (int k = 0; k < Skupiny.Count(); ++k) {
        const TPolSkup* g = Skupiny.Skupiny(k);
        for (const auto& [code, o] : {std::pair{QStringLiteral("S"), g->OddS}, std::pair{QStringLiteral("U"), g->OddU}})
            for (int i = 0; i < o->PocetPrvku(); ++i) {
                const QString line = o->PrvekOddilu(i)->GetPTS(code + QString::number(k));
                if (!line.isEmpty()) out << line;
            }
    }
    for (int d = 0; d < FDetaily.Count(); ++d) {
        const QString prefix = QStringLiteral("D") + QString::number(d) + QLatin1Char(',');
        for (const QString& line : FDetaily.Detail(d)->writeTemplate()) out << prefix + line;
    }
    return out;
}
