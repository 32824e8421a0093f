#include "accounting/fakturyp/stornofp.h"
#include "accounting/faktury/stornofv.h"
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"
#include "platform/db/database.h"

namespace fp {

void StornujFakturu(TTransakceKnihy& t, const ZadaniStorna& z)
{
    const QString cislo = QString::number(z.faktura);
    // Another workstation may have cancelled it since it was shown.
    {
        db::Query s(t.rok, QStringLiteral("select DATVYST from H021 where FAKTURA = :FAKTURA"));
        s.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.faktura);
        s.ExecQuery();
        if (s.Eof())
            throw TChybaKnihy(QStringLiteral("Faktura ") + cislo + QStringLiteral(" neexistuje !"), "the invoice is not in H021");
        if (s.FieldByName(QStringLiteral("DATVYST")).isNull())
            throw TChybaKnihy(QStringLiteral("Faktura ") + cislo + QStringLiteral(" již byla vystornována !"),
                              "the invoice was cancelled already");
    }
    // The VAT date goes with the other dates: a cancelled invoice must not
    // stay in the VAT period it was first declared in.
    db::Query h(t.rok, QStringLiteral("UPDATE H021 SET"
                                      "  NAZEV    = :NAZEV,"
                                      "  DATVYST  = NULL,"
                                      "  DATDPH   = NULL,"
                                      "  DATSPLAT = NULL,"
                                      "  DATZAPL  = NULL,"
                                      "  KCND     = 0,"
                                      "  KCBD0    = 0,"
                                      "  KCBD1    = 0,"
                                      "  KCBD2    = 0,"
                                      "  KCBD3    = 0,"
                                      "  KCDPH1   = 0,"
                                      "  KCDPH2   = 0,"
                                      "  KCDPH3   = 0,"
                                      "  FAKTCELK = 0,"
                                      "  KCCELC   = 0,"
                                      "  KRCM     = 0,"
                                      "  OBDOBIDPH = 0,"
                                      "  ZAUCT     = 'A',"
                                      "  BP        = 'A'"
                                      " WHERE FAKTURA = :FAKTURA"));
    h.ParamByName(QStringLiteral("NAZEV")).setString(fv::NazevStorna(z.nazev));
    h.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.faktura);
    t.Proved(h);
    db::Query q(t.rok, QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("STORNO faktury"));
    q.ParamByName(QStringLiteral("CU")).setInteger(z.cu);
    t.Proved(q);
}

} // namespace fp
