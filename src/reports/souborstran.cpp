// The output's page files: every laid-out page rendered with its margins and
// written as one metafile record; reading puts the pages back as loaded pages.
#include <QBuffer>
#include <QPicture>
#include <QSaveFile>
#include <QtEndian>
#include "reports/nastavenistrany.h"
#include "reports/sestvystup.h"
#include "reports/souborstran.h"
#include "shared/context/globaly.h"

namespace {

QByteArray zaznam(quint32 typ, quint32 velikost)
{
    char x[8];
    qToLittleEndian(typ, x);
    qToLittleEndian(velikost, x + 4);
    return QByteArray(x, 8);
}

bool zapis(QIODevice& s, const QByteArray& b) { return s.write(b) == b.size(); }

} // namespace

bool WriteSplPages(TSestVystup& AVystup, QIODevice& AStream, const QString& DocumentName)
{
    return WriteSplPages(AVystup, AStream, AVystup.PrintBackground(), DocumentName);
}

bool WriteSplPages(TSestVystup& V, QIODevice& s, bool AWithBackground, const QString& DocumentName)
{
    if (V.IsSpl() || V.PocetStran() == 0) return true;
    bool ok = zapis(s, SplHlavicka(DocumentName));
    const bool okraje = V.WithBorder();
    for (int i = 0; ok && i < V.PocetStran(); ++i) {
        // the whole sheet, margins included
        V.setWithBorder(true);
        V.PripravVykreslovani(i, AWithBackground);
        const QSize vel = V.VelikostStrany() * 6;
        V.setWithBorder(okraje);
        QByteArray kresba;
        QBuffer kb(&kresba);
        kb.open(QIODevice::WriteOnly);
        QPicture(V.PageMetafile()).save(&kb);
        const QByteArray emf = ZabalStranuDoEmf(kresba, vel.width(), vel.height());
        ok = zapis(s, zaznam(12, quint32(emf.size()))) && zapis(s, emf) && zapis(s, zaznam(13, 0));
    }
    return ok && zapis(s, zaznam(12, 0));
}

bool LoadPagesFromSpl(TSestVystup& V, QIODevice& s)
{
    V.VymazStrany();
    NastaveniStrany.SirkaPapiru = 826;
    NastaveniStrany.VyskaPapiru = 1169;
    NastaveniStrany.OkrajLevy = NastaveniStrany.OkrajPravy = 0;
    NastaveniStrany.OkrajHorni = NastaveniStrany.OkrajDolni = 0;
    QString jmeno;
    std::vector<QByteArray> metafily;
    bool ok = CtiSplZaznamy(s, jmeno, metafily);
    std::vector<QPicture> strany;
    for (const QByteArray& m : metafily) {
        QByteArray kresba;
        QPicture p;
        QBuffer b(&kresba);
        if (!VybalStranuZEmf(m, kresba) || !b.open(QIODevice::ReadOnly) || !p.load(&b)) {
            ok = false;   // a metafile we cannot show ends the reading
            break;
        }
        strany.push_back(std::move(p));
    }
    V.NactiStrany(std::move(strany));
    V.setPopis(jmeno);
    return ok;
}

TSestError UlozSplSoubor(TSestVystup& V, const QString& FileName, const QString& DocumentName)
{
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly)) return seWriteFile;
    if (!WriteSplPages(V, f, DocumentName)) {
        f.cancelWriting();
        return seWriteFile;
    }
    return f.commit() ? seOK : seWriteFile;
}
